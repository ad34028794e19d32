#include "college/college.h"

std::string ShownCaption(const College& college, const std::string& text) {
    return college.config.training() ? "ТРЕНИРОВКА : " + text : text;
}
