/*
 * Wraps pugixml behind untyped pointers, so callers of the header need none of its types. A parsed
 * document gives its root, and each further node is made from an earlier one and shares ownership
 * of the tree, so a node stays usable after its XmlDocument is gone. Names are compared without
 * their prefix, and an empty node answers with empty results, so look-ups can be chained without
 * checks.
 */
#include "platform/net/Xml.h"

#include <cstring>
#include <pugixml.hpp>

#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

// pugixml's handle takes a non-const pointer, hence the cast; the callers here only read through
// it.
pugi::xml_node Node(const void* p) {
  return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(p)));
}

std::string LocalName(const char* name) {
  const char* colon = std::strrchr(name, ':');
  return colon ? colon + 1 : name;
}

}  // namespace

std::string XmlNode::Name() const { return node_ ? LocalName(Node(node_).name()) : std::string(); }

std::string XmlNode::Attribute(const std::string& name) const {
  if (!node_) return {};
  for (pugi::xml_attribute a : Node(node_).attributes())
    if (LocalName(a.name()) == name) return a.value();
  return {};
}

std::string XmlNode::Text() const { return node_ ? Node(node_).text().get() : std::string(); }

std::vector<XmlNode> XmlNode::Children() const {
  std::vector<XmlNode> r;
  if (!node_) return r;
  // Text, comments and other non-element nodes are skipped.
  for (pugi::xml_node c : Node(node_).children())
    if (c.type() == pugi::node_element) r.push_back(XmlNode(document_, c.internal_object()));
  return r;
}

std::vector<XmlNode> XmlNode::Children(const std::string& name) const {
  std::vector<XmlNode> r;
  for (const XmlNode& c : Children())
    if (c.Name() == name) r.push_back(c);
  return r;
}

XmlNode XmlNode::Child(const std::string& name) const {
  for (const XmlNode& c : Children())
    if (c.Name() == name) return c;
  return {};
}

XmlNode XmlNode::Find(const std::string& name) const {
  for (const XmlNode& c : Children()) {
    if (c.Name() == name) return c;
    // Descends before trying the next sibling: in <a><b><x/></b><x/></a> the x inside b is found
    // first.
    if (XmlNode f = c.Find(name)) return f;
  }
  return {};
}

XmlDocument XmlDocument::Parse(const std::string& text) {
  auto doc = std::make_shared<pugi::xml_document>();
  // load_buffer works on its own copy, so the tree does not depend on the caller's string.
  pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size());
  if (!r) throw Exception(std::string("XML inválido: ") + r.description());
  XmlDocument d;
  d.document_ = doc;
  return d;
}

XmlNode XmlDocument::Root() const {
  const auto* doc = static_cast<const pugi::xml_document*>(document_.get());
  pugi::xml_node root = doc->document_element();
  return root ? XmlNode(document_, root.internal_object()) : XmlNode();
}

std::string XmlEscape(const std::string& text) {
  std::string r;
  r.reserve(text.size());
  for (char c : text) {
    switch (c) {
      // One pass over the input, so the & of an entity just written is not escaped again.
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '"':
        r += "&quot;";
        break;
      case '\'':
        r += "&apos;";
        break;
      default:
        r += c;
    }
  }
  return r;
}

}  // namespace vorta
