/*
 * Builds HTML in a single string. EscapeHtml turns data text into character references, and
 * HtmlWriter's chainable calls append tags, escaped text and escaped attribute values to out_ in
 * call order.
 */
#include "publish/html.h"

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

HtmlWriter& HtmlWriter::Open(std::string_view tag, std::string_view attr, std::string_view value) {
    out_ += '<';
    out_ += tag;
    if (!attr.empty()) {
        out_ += ' ';
        out_ += attr;
        out_ += "=\"";
        // Only the value is escaped; the tag and attribute names are written as given.
        out_ += EscapeHtml(value);
        out_ += '"';
    }
    out_ += '>';
    return *this;
}

HtmlWriter& HtmlWriter::Close(std::string_view tag) {
    out_ += "</";
    out_ += tag;
    out_ += '>';
    return *this;
}

HtmlWriter& HtmlWriter::Link(std::string_view href, std::string_view text) {
    return Open("a", "href", href).Text(text).Close("a");
}

HtmlWriter& HtmlWriter::Element(std::string_view tag, std::string_view text, std::string_view cls) {
    // With no class, no attribute is written at all, rather than an empty class attribute.
    if (cls.empty())
        Open(tag);
    else
        Open(tag, "class", cls);
    return Text(text).Close(tag);
}
