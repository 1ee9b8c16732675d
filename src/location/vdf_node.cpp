#include "location/vdf_node.h"

#include "location/case_fold.h"

#include <optional>
#include <utility>

namespace treasure {

namespace {

// Control characters count as space: a file with stray NULs or carriage returns
// still reads as its visible text.
bool IsSpace(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
    // letters would count as space.
    return static_cast<unsigned char>(c) <= ' ';
}

enum class TokenKind { Text, Open, Close, Condition, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
};

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : m_text(text) {}

    Token next() {
        skipSpaceAndComments();
        if (m_pos >= m_text.size()) {
            // A default Token has the kind End, so further calls at the end of the text keep
            // returning End.
            return {};
        }
        const char c = m_text[m_pos];
        if (c == '{' || c == '}') {
            ++m_pos;
            return {c == '{' ? TokenKind::Open : TokenKind::Close, {}};
        }
        if (c == '"') {
            ++m_pos;
            return {TokenKind::Text, quoted()};
        }
        if (c == '[') {
            // A condition ends at its bracket; one never closed ends with the line,
            // so that it cannot swallow the rest of the file.
            while (m_pos < m_text.size() && m_text[m_pos] != ']' && m_text[m_pos] != '\n') {
                ++m_pos;
            }
            if (m_pos < m_text.size() && m_text[m_pos] == ']') {
                ++m_pos;
            }
            return {TokenKind::Condition, {}};
        }
        return {TokenKind::Text, bare()};
    }

private:
    bool startsComment(std::size_t pos) const {
        return pos + 1 < m_text.size() && m_text[pos] == '/' && m_text[pos + 1] == '/';
    }

    void skipSpaceAndComments() {
        while (m_pos < m_text.size()) {
            if (IsSpace(m_text[m_pos])) {
                ++m_pos;
            } else if (startsComment(m_pos)) {
                while (m_pos < m_text.size() && m_text[m_pos] != '\n') {
                    ++m_pos;
                }
            } else {
                return;
            }
        }
    }

    // After the opening quote; up to the closing one, or the end of the text.
    std::string quoted() {
        std::string out;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"') {
                break;
            }
            // A backslash that is the very last byte has nothing to escape and is kept as text.
            if (c != '\\' || m_pos >= m_text.size()) {
                out += c;
                continue;
            }
            const char escaped = m_text[m_pos];
            switch (escaped) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
            case '"':
                out += escaped;
                break;
            default:
                // Not an escape: the backslash is part of the text.
                out += '\\';
                // Leaves m_pos on the character after the backslash, which the next round reads as
                // ordinary text: `C:\Games` keeps its backslash and then its G.
                continue;
            }
            ++m_pos;
        }
        return out;
    }

    // next() has already ruled out space, a comment, a quote and braces at this position, so at
    // least one character is taken and the tokenizer moves forward.
    std::string bare() {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (IsSpace(c) || c == '"' || c == '{' || c == '}' || startsComment(m_pos)) {
                break;
            }
            ++m_pos;
        }
        return std::string(m_text.substr(start, m_pos - start));
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

// The pointer leads into `children`, so it lasts only as long as this node is neither changed nor
// destroyed. A text value has no children and finds nothing.
const VdfNode *VdfNode::find(std::string_view name) const {
    for (const VdfNode &child : children) {
        if (EqualIgnoringAsciiCase(child.key, name)) {
            return &child;
        }
    }
    return nullptr;
}

VdfNode ParseVdf(std::string_view text) {
    // The open blocks, innermost last; a loop rather than recursion, so the depth of
    // the input never becomes the depth of the call stack.
    std::vector<VdfNode> open(1);
    // The root stays at the bottom of the stack; a size of 1 means that no block of the file is
    // open.
    open.front().block = true;
    // A text waiting for its partner: the next text makes it a leaf's key, an opening brace makes
    // it the block's name.
    std::optional<std::string> key;
    std::size_t skipped = 0; // open blocks below the depth limit, read past unseen

    // Needs a block above the root. The node is moved out before the pop, since its parent becomes
    // the last element only afterwards.
    const auto close = [&open] {
        VdfNode done = std::move(open.back());
        open.pop_back();
        open.back().children.push_back(std::move(done));
    };

    Tokenizer tokens(text);
    std::size_t entries = 0;
    for (Token token = tokens.next(); token.kind != TokenKind::End; token = tokens.next()) {
        // A key and its value count as two entries. The test comes before the skipping below, so
        // texts and blocks inside a skipped part use up the limit too.
        if (token.kind != TokenKind::Close && token.kind != TokenKind::Condition &&
            ++entries > MaxVdfEntries) {
            break;
        }
        // Only braces matter in here: with `{ { } }` starting at the limit, the count goes 1, 2,
        // 1, 0, and normal reading resumes after the matching brace.
        if (skipped > 0) {
            skipped += token.kind == TokenKind::Open ? 1 : 0;
            skipped -= token.kind == TokenKind::Close ? 1 : 0;
            continue;
        }
        switch (token.kind) {
        case TokenKind::Text:
            if (!key) {
                key = std::move(token.text);
            } else {
                VdfNode leaf;
                leaf.key = std::move(*key);
                leaf.value = std::move(token.text);
                open.back().children.push_back(std::move(leaf));
                key.reset();
            }
            break;
        case TokenKind::Open:
            // The size includes the root, so 64 nested blocks are kept and the 65th is skipped.
            if (open.size() > MaxVdfDepth) {
                skipped = 1;
            } else {
                VdfNode block;
                block.key = key.value_or(std::string());
                block.block = true;
                open.push_back(std::move(block));
            }
            key.reset();
            break;
        case TokenKind::Close:
            // A key still waiting at the brace has no value and must not pair with a text after
            // the block.
            key.reset();
            if (open.size() > 1) {
                close();
            }
            break;
        // The waiting key is left alone, so a condition between a name and its opening brace does
        // not separate them.
        case TokenKind::Condition:
        case TokenKind::End:
            break;
        }
    }
    // Blocks still open, whether the text ended or the entry limit stopped the loop, are folded
    // into their parents, innermost first, so their contents are kept.
    while (open.size() > 1) {
        close();
    }
    return std::move(open.front());
}

} // namespace treasure
