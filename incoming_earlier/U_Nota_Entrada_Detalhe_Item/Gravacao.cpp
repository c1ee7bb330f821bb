// Saving, a new item and closing the earlier item form. The save posts the
// detail screen's item row (whose checks and writes are the detail's); the
// close checks the batches, and a discarded item that carries a cost
// distribution must still have it match.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlCategoriaItem = R"sql(
select /*PRG #1757*/ * from vorta_mat.categoria_nota_entrada
where sequencial_categoria_entrada = :sequencial_categoria_entrada
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe_Item::B_GravaClick(TObject* Sender) {
  Valor_Total(this);
  Valor_Unitario(this);
  // The note's cost totals follow what its items now hold.
  if (detalhe_->Q_Total_Custo) {
    TQuery* total = detalhe_->Q_Total_Custo;
    total->Close();
    total->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
        .SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    total->Open();
  }
  // A retention is declared with the tax and the service it is for.
  if (chkPossuiContribuicao->Checked() && (NumeroCampo(MainTable, "CODIGO_TIPO_IMPOSTO") == 0 ||
                                           NumeroCampo(MainTable, "CODIGO_TIPO_SERVICO") == 0))
    Recusa(
        "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota "
        "de Entrada!",
        mtWarning);
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item::B_NovoClick(TObject* Sender) {
  Novo = true;
  // The next item's opening replays "Gerar CIAP" as stored; until then no
  // change of the row counts as the clerk's unticking.
  cbGerarCIAP->Tag = 0;
  {
    struct Volta {
      bool& novo;
      ~Volta() { novo = false; }
    } volta{Novo};
    TF_DetailGrid2::B_NovoClick(Sender);
  }
  DBEdit11->SetEnabled(true);
  MainTable->FieldByName("CODIGO_MATERIAL")->ReadOnly = false;
}

void TF_Nota_Entrada_Detalhe_Item::B_SairClick(TObject* Sender) {
  // A closed note's item was only shown: nothing is asked.
  if (!B_Grava->Enabled() && MainTable && (MainTable->Editing())) {
    MainTable->Cancel();
    MainTable->CancelUpdates();
  }
  TF_DetailGrid2::B_SairClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item::FormClose(TObject* Sender, TCloseAction& Action) {
  TQuery* item = MainTable;
  if (!item) return;
  // A form that closes hands "Gerar CIAP" back unarmed: the form is reused
  // for the next item, and what moves the box before that opening is not
  // the clerk.
  ScopeExit desarma([&] {
    if (Action != caNone) cbGerarCIAP->Tag = 0;
  });
  try {
    if (!validaSomaParcelaCIAPBem()) Abort();
    DistribuiBensLocalizacao();
    FechaLotes();
  } catch (const EAbort&) {
    Action = caNone;
    SetModalResult(mrNone);
    return;
  }
  TDetailGridBase::FormClose(Sender, Action);
  if (item->UpdatesPending() || item->Editing()) {
    if (!item->UpdatesPending() && !RegistroAlterado(item)) {
      // A row opened and left as it was holds nothing to keep.
      item->Cancel();
      return;
    }
    switch (
        MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel)) {
      case mrYes:
        try {
          Grava();
        } catch (...) {
          Action = caNone;
          SetModalResult(mrNone);
          throw;
        }
        break;
      case mrNo: {
        if (item->UpdatesPending() || item->State() == dsEdit) {
          auto categoria = AbreQuery(
              kSqlCategoriaItem, {{"sequencial_categoria_entrada",
                                   Nota()->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
          if ((NumeroCampo(categoria.get(), "OBJETO_CUSTO_ITEM_NOTA_ENTRADA") == 1 ||
               NumeroCampo(item, "APLICACAO_DIRETA") == 1) &&
              !detalhe_->Verifica_RateioItem()) {
            if (item->State() != dsEdit && item->State() != dsInsert) item->Edit();
            Action = caNone;
            SetModalResult(mrNone);
            return;
          }
        }
        item->Cancel();
        Cancela();
        // The note's discount and its lock follow the items stored.
        if (descontoLevadoNota) configurarCampoDesconto("S", 0, 0);
        descontoLevadoNota = false;
        break;
      }
      default:
        Action = caNone;
        SetModalResult(mrNone);
        break;
    }
  }
}

}  // namespace vorta
