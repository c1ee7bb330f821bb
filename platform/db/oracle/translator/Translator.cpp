#include "platform/db/oracle/Translator.h"

#include <memory>
#include <unordered_map>

#include "platform/db/oracle/IndexFriendly.h"
#include "platform/db/oracle/translator/Rewriter.h"

namespace vorta::oracle {

std::string LinkSchema(std::string_view link) { return "dblink_" + std::string(link); }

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
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  explicit Impl(const Catalog& c) : catalog(c) {}
  const Catalog& catalog;
  // unique_ptr: references handed out stay valid while the map grows.
  std::unordered_map<std::string, std::unique_ptr<Translation>, Hash, std::equal_to<>> map;
};

TranslationCache::TranslationCache(const Catalog& catalog)
    : impl_(std::make_unique<Impl>(catalog)) {}
TranslationCache::~TranslationCache() = default;

const Translation& TranslationCache::Get(std::string_view oracleSql) {
  auto it = impl_->map.find(oracleSql);
  if (it != impl_->map.end()) return *it->second;
  auto t = std::make_unique<Translation>(Translate(oracleSql, impl_->catalog));
  return *impl_->map.emplace(std::string(oracleSql), std::move(t)).first->second;
}

void TranslationCache::Clear() { impl_->map.clear(); }

}  // namespace vorta::oracle
