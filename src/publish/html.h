// A small HTML writer for the published pages: every text from the data goes
// through Text() or an attribute and is escaped there; only the page's own
// markup is written raw.
#pragma once
#include <string>
#include <string_view>

// The text with &, <, >, " and ' replaced by their character references, so it
// reads as text both between tags and inside a quoted attribute.
std::string EscapeHtml(std::string_view text);

class HtmlWriter {
public:
    // Markup of the page itself (tags, fixed texts): written as given.
    HtmlWriter& Raw(std::string_view markup) {
        out_ += markup;
        return *this;
    }
    // A text of the data, escaped.
    HtmlWriter& Text(std::string_view text) {
        out_ += EscapeHtml(text);
        return *this;
    }
    // <tag attr="value"> with the value escaped; `attr` empty writes <tag>.
    HtmlWriter& Open(std::string_view tag, std::string_view attr = {}, std::string_view value = {});
    HtmlWriter& Close(std::string_view tag);
    // <a href="HREF">TEXT</a>; the link is a name this program made, the text is escaped.
    HtmlWriter& Link(std::string_view href, std::string_view text);
    // <tag>TEXT</tag>, the text escaped.
    HtmlWriter& Element(std::string_view tag, std::string_view text, std::string_view cls = {});

    const std::string& str() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};
