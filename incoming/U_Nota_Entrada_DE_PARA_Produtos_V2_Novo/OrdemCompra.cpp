// The purchase orders linked to the note: those the NF-e's items name and
// those the clerk adds, kept as "year/number" so that the links written by
// the save find their orders.
#include <algorithm>
#include <vector>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

constexpr const char* kSqlOrdemCompra = R"sql(
SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA
  FROM VORTA_MAT.ORDEM_COMPRA
 WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
)sql";

}  // namespace

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaNumeroOrdem(
    const std::string& AnoNumero) {
  // The year is the first four characters and the number runs from the
  // sixth on, whatever stands between them.
  const std::string texto = Trim(AnoNumero);
  const double ano = StrToFloatDef(Copy(texto, 1, 4), 0);
  const double numero = StrToFloatDef(Trim(Copy(texto, 6, texto.size())), 0);
  auto q = AbreQuery(kSqlOrdemCompra, {{"ANO_ORDEM_COMPRA", Variant(ano)},
                                       {"NUMERO_ORDEM_COMPRA", Variant(numero)}});
  if (q->IsEmpty()) return {};
  return q->FieldByName("ANO_ORDEM_COMPRA")->AsString() + "/" +
         q->FieldByName("NUMERO_ORDEM_COMPRA")->AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::carregaOrdensCompraXML() {
  if (RxMemoryOrdemCompra->IsEmpty()) return;
  std::vector<std::string> ordens;
  auto acrescenta = [&](const std::string& ordem) {
    if (!ordem.empty() && std::find(ordens.begin(), ordens.end(), ordem) == ordens.end())
      ordens.push_back(ordem);
  };
  const std::vector<std::string> memo = Memo_OrdemCompra->Lines.Items();
  for (const std::string& linha : memo) acrescenta(Trim(linha));
  // An order the document names that the plant does not have is dropped.
  for (RxMemoryOrdemCompra->First(); !RxMemoryOrdemCompra->Eof(); RxMemoryOrdemCompra->Next())
    acrescenta(
        retornaNumeroOrdem(RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->AsString()));
  Memo_OrdemCompra->Lines.Assign(ordens);
}

}  // namespace vorta
