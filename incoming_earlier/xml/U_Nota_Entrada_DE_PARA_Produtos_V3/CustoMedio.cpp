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
  GravaArquivoXMLAnterior(Nota, TextoDocumento);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::atualizaDadosCustoMedioUnitario(double Nota) {
  if (!geraCustoMedio) return;
  RecalculaCustoMedioXMLAnterior(this, Nota, DateOf(StrToDate(edt_Data->Text())), Dados->codEmpresa);
}

}  // namespace vorta
