#include "location/yaml_node.h"

#include <istream>
#include <map>
#include <streambuf>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace treasure {

namespace {

// The parser reads from a stream; this one reads the text where it lies.
class TextBuffer : public std::streambuf {
public:
    explicit TextBuffer(std::string_view text) {
        char *begin = const_cast<char *>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

// Thrown by the builder to stop the parser at a bound.
struct OverBounds {};

// Builds the tree from the parser's events, counting what it builds.
class TreeBuilder final : public YAML::EventHandler {
public:
    std::optional<YamlNode> take() { return std::move(m_root); }

    void OnDocumentStart(const YAML::Mark &) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark &, YAML::anchor_t anchor) override {
        deliver(counted(YamlNode{}), anchor);
    }
    void OnAlias(const YAML::Mark &, YAML::anchor_t anchor) override {
        const auto anchored = m_anchors.find(anchor);
        YamlNode copy = anchored != m_anchors.end() ? anchored->second : YamlNode{};
        count(Size(copy));
        deliver(std::move(copy), 0);
    }
    void OnScalar(const YAML::Mark &, const std::string &, YAML::anchor_t anchor,
                  const std::string &value) override {
        YamlNode node;
        node.kind = YamlNode::Kind::Scalar;
        node.value = value;
        deliver(counted(std::move(node)), anchor);
    }
    void OnSequenceStart(const YAML::Mark &, const std::string &, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open(YamlNode::Kind::Sequence, anchor);
    }
    void OnSequenceEnd() override { close(); }
    void OnMapStart(const YAML::Mark &, const std::string &, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open(YamlNode::Kind::Mapping, anchor);
    }
    void OnMapEnd() override { close(); }

private:
    // A collection still open, with what its next node is to be.
    struct Open {
        YamlNode node;
        YAML::anchor_t anchor = 0;
        bool expectingKey = true; // a mapping's next node is a key
        bool keyIsText = false;   // the key before the value to come was a scalar
        std::string key;
    };

    static std::size_t Size(const YamlNode &node) {
        std::size_t size = 1;
        for (const YamlNode &child : node.children) {
            size += Size(child);
        }
        return size;
    }

    void count(std::size_t nodes) {
        m_nodes += nodes;
        if (m_nodes > MaxYamlNodes) {
            throw OverBounds{};
        }
    }
    YamlNode counted(YamlNode node) {
        count(1);
        return node;
    }

    void open(YamlNode::Kind kind, YAML::anchor_t anchor) {
        if (m_open.size() >= MaxYamlDepth) {
            throw OverBounds{};
        }
        count(1);
        Open collection;
        collection.node.kind = kind;
        collection.anchor = anchor;
        m_open.push_back(std::move(collection));
    }

    void close() {
        Open collection = std::move(m_open.back());
        m_open.pop_back();
        deliver(std::move(collection.node), collection.anchor);
    }

    // A finished node, to the collection it belongs to (as a key or a value there).
    void deliver(YamlNode node, YAML::anchor_t anchor) {
        if (anchor != 0) {
            // Kept for the aliases to come, each of which stands for a copy of its own.
            count(Size(node));
            m_anchors[anchor] = node;
        }
        if (m_open.empty()) {
            if (!m_root) {
                m_root = std::move(node);
            }
            return;
        }
        Open &parent = m_open.back();
        if (parent.node.kind == YamlNode::Kind::Sequence) {
            parent.node.children.push_back(std::move(node));
        } else if (parent.expectingKey) {
            // A key that is a collection is valid YAML, but no launcher writes one:
            // its entry is dropped.
            parent.keyIsText = node.kind == YamlNode::Kind::Scalar;
            parent.key = std::move(node.value);
            parent.expectingKey = false;
        } else {
            if (parent.keyIsText) {
                node.key = std::move(parent.key);
                parent.node.children.push_back(std::move(node));
            }
            parent.expectingKey = true;
        }
    }

    std::vector<Open> m_open;
    std::map<YAML::anchor_t, YamlNode> m_anchors;
    std::optional<YamlNode> m_root;
    std::size_t m_nodes = 0;
};

} // namespace

const YamlNode *YamlNode::find(std::string_view name) const {
    if (kind != Kind::Mapping) {
        return nullptr;
    }
    for (const YamlNode &child : children) {
        if (child.key == name) {
            return &child;
        }
    }
    return nullptr;
}

std::string YamlNode::text(std::string_view name) const {
    const YamlNode *entry = find(name);
    return entry != nullptr && entry->kind == Kind::Scalar ? entry->value : std::string();
}

std::optional<YamlNode> ParseYaml(std::string_view text) {
    TextBuffer buffer(text);
    std::istream in(&buffer);
    TreeBuilder builder;
    try {
        YAML::Parser parser(in);
        parser.HandleNextDocument(builder);
    } catch (const OverBounds &) {
        return std::nullopt;
    } catch (const YAML::Exception &) {
        return std::nullopt;
    }
    return builder.take();
}

} // namespace treasure
