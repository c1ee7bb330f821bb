#pragma once
// Reading an XML document: a parsed tree of elements with their attributes
// and text, looked up by local name (whatever namespace prefix the sender
// used), and building one as text. Suppliers' NF-e and CT-e and SOAP
// answers are read through it.
//
//   XmlDocument doc = XmlDocument::Parse(texto);   // raises on malformed text
//   std::string versao = doc.Root().Attribute("versao");
//   XmlNode valor = doc.Root().Find("vTPrest");     // first descendant, or empty
#include <memory>
#include <string>
#include <vector>

namespace vorta {

class XmlNode {
 public:
  XmlNode() = default;
  bool Empty() const { return node_ == nullptr; }
  explicit operator bool() const { return !Empty(); }
  // The element's name without its namespace prefix.
  std::string Name() const;
  // The value of the attribute of that local name; empty when absent.
  std::string Attribute(const std::string& name) const;
  // The text inside the element (its first text child), untrimmed.
  std::string Text() const;
  // The first child element of that local name; empty when none.
  XmlNode Child(const std::string& name) const;
  std::vector<XmlNode> Children() const;
  std::vector<XmlNode> Children(const std::string& name) const;
  // The first element of that local name below this one, depth first.
  XmlNode Find(const std::string& name) const;

 private:
  friend class XmlDocument;
  XmlNode(std::shared_ptr<const void> document, const void* node)
      : document_(std::move(document)), node_(node) {}
  std::shared_ptr<const void> document_;  // keeps the tree alive
  const void* node_ = nullptr;
};

class XmlDocument {
 public:
  // Raises vorta::Exception("XML inválido: <reason>") on malformed text.
  static XmlDocument Parse(const std::string& text);
  XmlNode Root() const;

 private:
  std::shared_ptr<const void> document_;
};

// The text with &, <, >, " and ' written as entities, for building XML.
std::string XmlEscape(const std::string& text);

}  // namespace vorta
