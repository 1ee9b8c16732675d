// Writes OpenCC's dictionaries, exported to text by opencc_dict, as a C++ source that
// the text module compiles in, so that the one converter of typed Chinese reads the
// same words on every platform and OpenCC is needed only to build. Runs at build time
// on the build machine.
//
//   gen_opencc <output .cpp> <name>=<dictionary .txt>...
//
// Each line of a dictionary is "key<TAB>value value...", the first value being the
// one OpenCC writes. Besides the dictionaries as they are, it writes
// STCharactersByUse: for each simplified character with several traditional forms,
// the form STPhrases writes most often for it (钟 is 鐘 in 352 of its words and 鍾
// in 20, though STCharacters puts 鍾 first). The Japanese edition reads a character
// alone by it, as a Japanese reader, who has no such ambiguity, would write it.
//
// It also writes the variants of each character: the characters that the character
// dictionaries (STCharacters, TSCharacters, TWVariants, JPVariants and
// JPShinjitaiCharacters; their reverse dictionaries give the same pairs) tie to it,
// directly or through others (剑, 劍, 剣), each with the one character its variants
// fold to and whether it is a Japanese form (JPVariants writes it, JPVariantsRev and
// JPShinjitaiCharacters read it) or a Taiwan form (TWVariants writes it, TWVariantsRev
// reads it, or TSCharacters reads it and TWVariants does not). The dictionaries
// named in VariantsOnly are read for these alone and not written.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Entry {
    std::string key;
    std::vector<std::string> values;
};

struct Dictionary {
    std::string name;
    std::vector<Entry> entries;
};

std::vector<std::string> Split(const std::string &text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

bool Read(const std::string &path, Dictionary &dictionary) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0)
            continue;
        Entry entry{line.substr(0, tab), Split(line.substr(tab + 1), ' ')};
        if (!entry.values.empty())
            dictionary.entries.push_back(std::move(entry));
    }
    return true;
}

// The UTF-8 characters of a text.
std::vector<std::string> Characters(const std::string &text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

Dictionary CharactersByUse(const Dictionary &characters, const Dictionary &phrases) {
    std::map<std::string, std::map<std::string, int>> uses;
    for (const Entry &entry : characters.entries)
        if (entry.values.size() > 1)
            uses[entry.key];
    for (const Entry &entry : phrases.entries) {
        const std::vector<std::string> from = Characters(entry.key);
        const std::vector<std::string> to = Characters(entry.values.front());
        if (from.size() != to.size())
            continue;
        for (std::size_t i = 0; i < from.size(); ++i)
            if (const auto found = uses.find(from[i]); found != uses.end())
                ++found->second[to[i]];
    }
    Dictionary byUse{"STCharactersByUse", {}};
    for (const Entry &entry : characters.entries) {
        if (entry.values.size() < 2)
            continue;
        const std::map<std::string, int> &count = uses[entry.key];
        std::string best = entry.values.front();
        int bestCount = -1;
        for (const std::string &value : entry.values) // the first of equals wins
            if (const auto found = count.find(value);
                found != count.end() && found->second > bestCount) {
                best = value;
                bestCount = found->second;
            }
        byUse.entries.push_back({entry.key, {best}});
    }
    return byUse;
}

const std::set<std::string> VariantsOnly = {"JPShinjitaiCharacters", "JPVariantsRev",
                                            "TWVariantsRev"};
const std::set<std::string> CharacterDictionaries = {"STCharacters", "TSCharacters", "TWVariants",
                                                     "JPVariants", "JPShinjitaiCharacters"};

// The code point of one UTF-8 character (the dictionaries are valid UTF-8).
char32_t CodePoint(const std::string &character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    const std::size_t length = character.size();
    char32_t c = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        c = c << 6 | (byte(i) & 0x3F);
    return c;
}

enum VariantForm : unsigned { JapaneseForm = 1, TaiwanForm = 2 };

struct Variant {
    char32_t folded = 0;
    unsigned forms = 0;
};

const Dictionary *Find(const std::vector<Dictionary> &dictionaries, const std::string &name) {
    for (const Dictionary &dictionary : dictionaries)
        if (dictionary.name == name)
            return &dictionary;
    return nullptr;
}

// The variant classes by union-find, each folded to its smallest code point, so that
// the table is the same from one build to the next.
std::map<char32_t, Variant> Variants(const std::vector<Dictionary> &dictionaries) {
    std::map<char32_t, char32_t> parent;
    const auto root = [&](char32_t c) {
        parent.emplace(c, c);
        while (parent[c] != c)
            c = parent[c] = parent[parent[c]];
        return c;
    };
    for (const Dictionary &dictionary : dictionaries) {
        if (!CharacterDictionaries.count(dictionary.name))
            continue;
        for (const Entry &entry : dictionary.entries)
            for (const std::string &value : entry.values) {
                const char32_t a = root(CodePoint(entry.key)), b = root(CodePoint(value));
                parent[std::max(a, b)] = std::min(a, b);
            }
    }
    // A character tied only to itself has no variant.
    std::map<char32_t, int> members;
    for (const auto &[c, unused] : parent)
        ++members[root(c)];
    std::map<char32_t, Variant> variants;
    for (const auto &[c, unused] : parent)
        if (members[root(c)] > 1)
            variants[c].folded = root(c);
    const auto mark = [&](const char *name, bool keys, unsigned form) {
        if (const Dictionary *dictionary = Find(dictionaries, name))
            for (const Entry &entry : dictionary->entries) {
                if (keys) {
                    if (const auto found = variants.find(CodePoint(entry.key));
                        found != variants.end())
                        found->second.forms |= form;
                    continue;
                }
                for (const std::string &value : entry.values)
                    if (const auto found = variants.find(CodePoint(value)); found != variants.end())
                        found->second.forms |= form;
            }
    };
    mark("JPVariants", false, JapaneseForm);
    mark("JPVariantsRev", true, JapaneseForm);
    mark("JPShinjitaiCharacters", true, JapaneseForm);
    mark("TWVariants", false, TaiwanForm);
    mark("TWVariantsRev", true, TaiwanForm);
    std::set<char32_t> notTaiwan;
    if (const Dictionary *taiwan = Find(dictionaries, "TWVariants"))
        for (const Entry &entry : taiwan->entries)
            notTaiwan.insert(CodePoint(entry.key));
    if (const Dictionary *traditional = Find(dictionaries, "TSCharacters"))
        for (const Entry &entry : traditional->entries)
            if (const auto found = variants.find(CodePoint(entry.key));
                found != variants.end() && !notTaiwan.count(found->first))
                found->second.forms |= TaiwanForm;
    return variants;
}

// A C++ string literal; the dictionaries are UTF-8, which the compilers read as such.
std::string Literal(const std::string &text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            out += octal;
        } else {
            out += c;
        }
    }
    return out + '"';
}

// Each dictionary as texts of whole lines, each written as adjacent literals: a table
// of pointers to the lines would have the loader relocate every one of them at each
// start of every program, whether or not it converts a word. A text stays below the
// 65 536 bytes a C++ compiler must take in one literal.
void Write(std::ostream &out, const std::vector<Dictionary> &dictionaries,
           const std::map<char32_t, Variant> &variants) {
    constexpr std::size_t PartBytes = 60000;
    out << "// Generated by gen_opencc from OpenCC's dictionaries. Do not edit.\n"
           "#include \"text/opencc_dictionaries.h\"\n\n"
           "namespace treasure::text {\n\nnamespace {\n\n";
    for (const Dictionary &dictionary : dictionaries) {
        if (VariantsOnly.count(dictionary.name))
            continue;
        out << "constexpr std::string_view " << dictionary.name << "[] = {\n";
        std::size_t bytes = 0;
        const auto endPart = [&] {
            if (bytes > 0)
                out << "        , " << bytes << "),\n";
            bytes = 0;
        };
        for (const Entry &entry : dictionary.entries) {
            std::string line = entry.key + '\t';
            for (std::size_t i = 0; i < entry.values.size(); ++i)
                line += (i ? " " : "") + entry.values[i];
            line += '\n';
            if (bytes + line.size() > PartBytes)
                endPart();
            if (bytes == 0)
                out << "    std::string_view(\n";
            out << "        " << Literal(line) << "\n";
            bytes += line.size();
        }
        endPart();
        out << "};\n\n";
    }
    out << "const ExportedDictionary Dictionaries[] = {\n";
    for (const Dictionary &dictionary : dictionaries)
        if (!VariantsOnly.count(dictionary.name))
            out << "    {\"" << dictionary.name << "\", " << dictionary.name << ", "
                << dictionary.entries.size() << "},\n";
    out << "};\n\nconst CharacterVariant Variants[] = {\n";
    for (const auto &[character, variant] : variants) {
        char line[64];
        std::snprintf(line, sizeof line, "    {0x%04X, 0x%04X, %u},\n",
                      static_cast<unsigned>(character), static_cast<unsigned>(variant.folded),
                      variant.forms);
        out << line;
    }
    out << "};\n\n} // namespace\n\n"
           "std::span<const ExportedDictionary> ExportedDictionaries() {\n"
           "    return Dictionaries;\n}\n\n"
           "std::span<const CharacterVariant> CharacterVariants() {\n"
           "    return Variants;\n}\n\n} // namespace treasure::text\n";
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::cerr << "usage: gen_opencc <output .cpp> <name>=<dictionary .txt>...\n";
        return 2;
    }
    std::vector<Dictionary> dictionaries;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        Dictionary dictionary{argument.substr(0, equals), {}};
        if (equals == std::string::npos || !Read(argument.substr(equals + 1), dictionary) ||
            dictionary.entries.empty()) {
            std::cerr << "gen_opencc: cannot read a dictionary from " << argument << '\n';
            return 1;
        }
        dictionaries.push_back(std::move(dictionary));
    }
    const Dictionary *characters = Find(dictionaries, "STCharacters");
    const Dictionary *phrases = Find(dictionaries, "STPhrases");
    if (!characters || !phrases) {
        std::cerr << "gen_opencc: STCharacters and STPhrases are needed\n";
        return 1;
    }
    for (const Dictionary &dictionary : dictionaries)
        if (CharacterDictionaries.count(dictionary.name))
            for (const Entry &entry : dictionary.entries)
                for (const std::string &value : entry.values)
                    if (Characters(entry.key).size() != 1 || Characters(value).size() != 1) {
                        std::cerr << "gen_opencc: " << dictionary.name
                                  << " ties words, not characters: " << entry.key << '\n';
                        return 1;
                    }
    Dictionary byUse = CharactersByUse(*characters, *phrases);
    const std::map<char32_t, Variant> variants = Variants(dictionaries);
    dictionaries.push_back(std::move(byUse));

    const std::string path = argv[1];
    std::ofstream out(path + ".tmp", std::ios::binary);
    Write(out, dictionaries, variants);
    out.close();
    if (!out || std::rename((path + ".tmp").c_str(), path.c_str()) != 0) {
        std::cerr << "gen_opencc: cannot write " << path << '\n';
        return 1;
    }
    return 0;
}
