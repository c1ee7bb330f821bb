// The outgoing storage remittance an item brings back.
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

void TF_Nota_Entrada_DE_PARA_Produtos_V3::cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick(
    TObject*) {
  PesquisaColuna("NotaRemessa");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataNotaRemessaValidate(
    const std::string& Valor) {
  TMemTable* r = RxMemoryData;
  // Edit is called from browse only; an edit or insert already under way goes on as it is.
  if (r->State() == dsBrowse) r->Edit();
  TField* sequencial = r->FieldByName("SequencialNotaSaida");
  if (Trim(Valor).empty()) return sequencial->Clear();
  // Text that is no number is looked up as -1, and so is a line without a mapped material, so
  // neither fails in the conversion.
  const Variant nota =
      SequencialNotaRemessaXML(Variant(StrToFloatDef(Trim(Valor), -1)), codigo_fornecedor,
                               StrToFloatDef(r->FieldByName("ProdutoPara")->AsString(), -1));
  if (nota.IsNull()) {
    // Cleared before Abort: the refused number leaves NotaRemessa with its earlier value, and the
    // key must not go on naming that note.
    sequencial->Clear();
    Application().MessageBox("Nota Remessa inválido ou não localizada.", "Nota Remessa",
                             MB_ICONINFORMATION);
    Abort();
  }
  sequencial->SetValue(nota);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::ExibeColunaNotaRemessa() {
  cxGrid1DBBandedTableView1->GetColumnByFieldName("NotaRemessa")->Visible =
      vRealizaApontamentoRetornoNotaRemessa == 1;
}

}  // namespace vorta
