/*
 * Builds the window captions as shown, from the college's training setting and one note kept for
 * the whole run.
 */
#include "college/college.h"

namespace {
std::string gCaptionNote;
}

std::string ShownCaption(const College& college, const std::string& text) {
    return (college.config.training() ? "ТРЕНИРОВКА : " + text : text) + gCaptionNote;
}

void SetCaptionNote(std::string note) { gCaptionNote = std::move(note); }
