#pragma once
// Stand-ins for the database functions the NFS-e text reads:
//
//   VORTA.EXTENSO(valor) -> the amount in words, in reais and centavos, as the
//       reports write it
//       ("Hum mil e quinhentos reais e cinquenta centavos"); null stays null
// It writes nothing.

namespace vorta {

class PackageRegistry;

void RegisterNFSePackages(PackageRegistry& registry);

}  // namespace vorta
