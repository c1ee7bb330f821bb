// What the save asks of an item's warehouse before writing it, and what it
// does in the note's transaction once the items are written: the document
// kept with the note and the items' unit cost worked out again by the
// earlier note screens.
#include "frame/Rotinas.h"
#include "frame/RotinasExecutaSQL.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/xml/GravacaoNotaXMLAnterior.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// In the note's transaction: the document is kept with the note or the
// note is not there.
constexpr const char* kSqlGravaXMLV3 = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :ARQUIVO_XML
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

constexpr const char* kSqlCustoMedioItemV3 = R"sql(
UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = :VALOR_UNITARIO
 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
)sql";

// A longer document is left out of the note, as the column's readers
// expect; the limit is in characters, so a supplier's accented names do
// not count twice.
constexpr int kTamanhoMaximoXML = 5000;

}  // namespace

bool TF_Nota_Entrada_DE_PARA_Produtos_V3::AlmoxarifadoPermitido(double Almoxarifado,
                                                                double Material) {
  return AlmoxarifadoPermitidoXMLAnterior(Almoxarifado, Material);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::GravaArquivoXML(double Nota) {
  if (Length(TextoDocumento) >= kTamanhoMaximoXML) return;
  ExecutaSQL(kSqlGravaXMLV3, {{"ARQUIVO_XML", Variant(TextoDocumento)},
                              {"SEQUENCIAL_NOTA_ENTRADA", Variant(Nota)}});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::atualizaDadosCustoMedioUnitario(double Nota) {
  if (!geraCustoMedio) return;
  if (!F_Nota_Entrada || !F_Nota_Entrada_Detalhe || !F_Nota_Entrada_Detalhe_Item) return;
  // The unit-cost routine reads the note's header from the list's current
  // row: the list is brought onto the saved note alone, and its filter is
  // given back for the list's own reopening once the import returns.
  TQuery* notas = F_Nota_Entrada->Q_Nota_Entrada;
  const TDateTime entrada = DateOf(StrToDate(edt_Data->Text()));
  const std::pair<const char*, Variant> filtro[] = {
      {"ABERTA", Variant("S")},        {"DIVERGENTE", Variant("S")},
      {"FECHADA", Variant("S")},       {"ADVERTENCIA", Variant("S")},
      {"CANCELADA", Variant("S")},     {"DENEGADA", Variant("S")},
      {"CODIGO_EMPRESA", Dados->codEmpresa}, {"CHAVE", Variant(Nota)},
      {"DATA_INICIAL", Variant(entrada)},    {"DATA_FINAL", Variant(entrada)}};
  std::vector<std::pair<const char*, Variant>> anterior;
  notas->Close();
  for (const auto& [nome, valor] : filtro) {
    anterior.emplace_back(nome, notas->ParamByName(nome).Value());
    notas->ParamByName(nome).SetValue(valor);
  }
  ScopeExit devolve([&] {
    for (const auto& [nome, valor] : anterior) notas->ParamByName(nome).SetValue(valor);
  });
  notas->Open();
  if (!notas->Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(Nota))) return;

  TF_Nota_Entrada_Detalhe* detalhe = F_Nota_Entrada_Detalhe;
  TQuery* itens = detalhe->Q_Item_Entrada;
  itens->Close();
  itens->ParamByName("sequencial_nota_entrada").SetValue(Variant(Nota));
  itens->Open();
  detalhe->solicita_boletim_ocorrencia = 0;
  if (itens->IsEmpty()) return;
  // The item screen works each unit cost out; only that cost is written:
  // posting the item would save the note through the detail, which commits
  // whatever is open, and the note is not yet committed.
  for (itens->First(); !itens->Eof(); itens->Next()) {
    F_Nota_Entrada_Detalhe_Item->MainTable = itens;
    detalhe->MainTable = notas;
    itens->Edit();
    F_Nota_Entrada_Detalhe_Item->Valor_Unitario(this);
    const Variant custo = itens->FieldByName("VALOR_UNITARIO")->Value();
    const Variant item = itens->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
    itens->Cancel();
    ExecutaSQL(kSqlCustoMedioItemV3,
               {{"VALOR_UNITARIO", custo}, {"SEQUENCIAL_ITEM_ENTRADA", item}});
  }
}

}  // namespace vorta
