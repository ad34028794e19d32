// Records the documents the program would open in the desktop's program, while it lives.
#pragma once
#include <string>
#include <vector>

#include "platform/word_processor.h"

struct OpenedDocuments {
    std::vector<std::string> paths;
    OpenedDocuments() {
        SetDocumentOpener([this](const std::string& path) {
            paths.push_back(path);
            return true;
        });
    }
    ~OpenedDocuments() { SetDocumentOpener(nullptr); }
    OpenedDocuments(const OpenedDocuments&) = delete;
    OpenedDocuments& operator=(const OpenedDocuments&) = delete;
};
