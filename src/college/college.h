// The college as loaded: configuration and every table read from the semester
// folder. Created at start, kept until the program ends; what the operator has
// chosen and the screens' modes are the session's, not the college's.
#pragma once
#include <string>

#include "extracts/extract_data.h"

struct College : ExtractData {
    College() {}
    // Set by start-up when every step completed; screens offer no operation before that.
    bool loaded = false;
};

// A window caption as shown: the training catalog puts "ТРЕНИРОВКА : " before every
// one, and a program that only looks at the college says so after it.
std::string ShownCaption(const College& college, const std::string& text);
// What follows every caption (" [только просмотр: ...]", or ""): set by the writer's lock.
void SetCaptionNote(std::string note);
