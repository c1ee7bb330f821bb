#include "platform/db/oracle/Translator.h"

#include <memory>
#include <unordered_map>

#include "platform/db/oracle/IndexFriendly.h"
#include "platform/db/oracle/translator/Rewriter.h"

namespace vorta::oracle {

std::string LinkSchema(std::string_view link) { return "dblink_" + std::string(link); }

namespace {
constexpr std::string_view kWidthCheck = "WIDTH ";
}

std::string WidthCheckName(std::string_view table, std::string_view column,
                           std::string_view width) {
  return std::string(kWidthCheck) + std::string(table) + "." + std::string(column) + " " +
         std::string(width);
}

std::string WidthCheckMessage(std::string_view checkName) {
  if (checkName.substr(0, kWidthCheck.size()) != kWidthCheck) return {};
  std::string_view rest = checkName.substr(kWidthCheck.size());
  const size_t blank = rest.rfind(' ');
  if (blank == std::string_view::npos) return {};
  std::string_view dotted = rest.substr(0, blank);
  std::string column;
  for (size_t from = 0;;) {
    size_t dot = dotted.find('.', from);
    column += "\"" + std::string(dotted.substr(from, dot - from)) + "\"";
    if (dot == std::string_view::npos) break;
    column += ".";
    from = dot + 1;
  }
  return "ORA-12899: value too large for column " + column +
         " (maximum: " + std::string(rest.substr(blank + 1)) + ")";
}

Translation Translate(std::string_view oracleSql, const Catalog& catalog) {
  Translation tr = rewrite::Rewriter(IndexFriendly(oracleSql), catalog).Run();
  switch (tr.Kind) {
    case StatementKind::Select:
    case StatementKind::Insert:
    case StatementKind::Update:
    case StatementKind::Delete:
    case StatementKind::Merge:
      tr.Flags = FindBoundFlags(oracleSql);
      break;
    default:
      break;
  }
  return tr;
}

// ---------------------------------------------------------------------------

struct TranslationCache::Impl {
  // Keys carry their hash: a lookup by an SqlText hashes nothing.
  struct Key {
    std::string text;
    size_t hash;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(const Key& k) const { return k.hash; }
    size_t operator()(const SqlText& s) const { return s.Hash; }
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(const Key& a, const Key& b) const { return a.text == b.text; }
    bool operator()(const SqlText& a, const Key& b) const { return a.Text == b.text; }
    bool operator()(const Key& a, const SqlText& b) const { return a.text == b.Text; }
  };
  explicit Impl(const Catalog& c) : catalog(c) {}
  const Catalog& catalog;
  // unique_ptr: references handed out stay valid while the map grows.
  std::unordered_map<Key, std::unique_ptr<Translation>, Hash, Equal> map;
};

TranslationCache::TranslationCache(const Catalog& catalog)
    : impl_(std::make_unique<Impl>(catalog)) {}
TranslationCache::~TranslationCache() = default;

const Translation& TranslationCache::Get(SqlText oracleSql) {
  auto it = impl_->map.find(oracleSql);
  if (it != impl_->map.end()) return *it->second;
  auto t = std::make_unique<Translation>(Translate(oracleSql.Text, impl_->catalog));
  t->SqlHash = std::hash<std::string_view>{}(t->Sql);
  Impl::Key key{std::string(oracleSql.Text), oracleSql.Hash};
  return *impl_->map.emplace(std::move(key), std::move(t)).first->second;
}

void TranslationCache::Clear() { impl_->map.clear(); }

}  // namespace vorta::oracle
