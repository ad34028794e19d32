// Opens a saved document in the desktop's program for its type (LibreOffice
// Writer for ".docx" on a Debian desktop), through the desktop's opener
// "xdg-open" as Qt's desktop services use it.
#pragma once
#include <string>

// False when nothing can open it: no opener ("xdg-open") or no program
// registered for the document's type.
bool OpenWithDesktop(const std::string& path);
