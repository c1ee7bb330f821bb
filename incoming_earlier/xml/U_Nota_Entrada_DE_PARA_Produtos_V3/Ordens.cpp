// The purchase orders an NF-e settles: the list the clerk picks or the
// supplier quoted, whether its first order is a direct one, and what the
// listed orders say of an item's direct application and warehouse.
#include <algorithm>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

constexpr const char* kSqlNumeroOrdem = R"sql(
SELECT NUMERO_ORDEM
  FROM VORTA_MAT.ORDEM_COMPRA
 WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
)sql";

}  // namespace

std::vector<std::string> TF_Nota_Entrada_DE_PARA_Produtos_V3::OrdensListadas() const {
  std::vector<std::string> linhas;
  for (int i = 0; i < Memo_OrdemCompra->Lines.Count(); ++i)
    if (!Trim(Memo_OrdemCompra->Lines[i]).empty()) linhas.push_back(Memo_OrdemCompra->Lines[i]);
  return linhas;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::B_OrdemCompraClick(TObject*) {
  const std::string ordem = PesquisaOrdensCompraXML(CNPJEmitente, Variant(edt_Data->Text()),
                                                    ValorOuZero(Dados->codEmpresa));
  if (ordem.empty()) return;
  Memo_OrdemCompra->Lines.Add(ordem);
  AtualizaItensMapeados();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::B_LimpaOCClick(TObject*) {
  Memo_OrdemCompra->Lines.Clear();
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3::BuscaNumeroOrdem(const std::string& Texto) {
  const double ano = TextoParaValor(Copy(Texto, 1, 4), 0);
  const double numero = TextoParaValor(Copy(Texto, 6, static_cast<int>(Texto.size())), 0);
  auto q = AbreQuery(kSqlNumeroOrdem, {{"ANO_ORDEM_COMPRA", Variant(ano)},
                                       {"NUMERO_ORDEM_COMPRA", Variant(numero)}});
  return q->IsEmpty() ? std::string() : q->Fields(0)->AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::ConsolidaOrdensCompra() {
  if (RxMemoryOrdemCompra->IsEmpty()) return;
  // The listed orders first, then the quoted ones found, each once.
  std::vector<std::string> ordens;
  auto acrescenta = [&ordens](const std::string& ordem) {
    if (std::find(ordens.begin(), ordens.end(), ordem) == ordens.end()) ordens.push_back(ordem);
  };
  for (const std::string& linha : OrdensListadas()) acrescenta(linha);
  for (RxMemoryOrdemCompra->First(); !RxMemoryOrdemCompra->Eof(); RxMemoryOrdemCompra->Next()) {
    const std::string numero =
        BuscaNumeroOrdem(RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->AsString());
    if (!numero.empty()) acrescenta(numero);
  }
  Memo_OrdemCompra->Lines.Clear();
  for (const std::string& ordem : ordens) Memo_OrdemCompra->Lines.Add(ordem);
  AtualizaItensMapeados();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::verificaOrdemCompraDireta() {
  ListaOrdensCompraXML(OrdensListadas());
  ordemCompraDireta = OrdemCompraDiretaXML();
}

}  // namespace vorta
