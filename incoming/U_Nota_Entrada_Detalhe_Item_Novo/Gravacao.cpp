// Saving, starting the next item, leaving and closing the item form, and
// the lower page change that stores a new item first. Every write the form
// makes while an item is open shares the item's transaction (see the unit's
// header): the save commits it, leaving without saving rolls it back.
#include <vector>

#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

// Keeps the form open: the close is abandoned and the modal loop goes on.
void FicaAberta(TForm& form, TCloseAction& Action) {
  Action = caNone;
  form.SetModalResult(mrNone);
}

// Where a refused save of the item goes back to: what the form stored
// before it (an early save, instalments, asset rows) stays, uncommitted,
// in the item's transaction.
constexpr const char* kPontoGravacaoItem = "grava_item_entrada";

// The row in edit marked as changed, values as they stand, so that the next
// post writes them again: a failed save took them back out of the database
// after the cache had let them go.
void MarcaParaGravar(TDataSet& item) {
  if (item.State() != dsEdit) item.Edit();
  TField* chave = item.FindField("SEQUENCIAL_ITEM_ENTRADA");
  for (int i = 0; (!chave || chave->ReadOnly) && i < item.FieldCount(); ++i)
    if (TField* f = item.Fields(i); f->FieldKind() == TFieldKind::fkData && !f->ReadOnly) chave = f;
  if (chave && !chave->ReadOnly) chave->SetValue(Variant(chave->Value()));
}

// Takes back what the failed save wrote. A statement that committed on the
// way (the system's own PL/SQL may) took the savepoint with it: then what is
// left of the transaction goes whole.
void DesfazGravacao(TDatabase& banco, bool anteriores) {
  if (!banco.InTransaction()) return;
  if (anteriores) {
    try {
      banco.RollbackToSavepoint(kPontoGravacaoItem);
      banco.ReleaseSavepoint(kPontoGravacaoItem);
      return;
    } catch (const EDatabaseError&) {
      // no savepoint any more: below
    }
  }
  banco.Rollback();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::Grava() {
  // Posting the item makes the detail store it and bring the note's sums
  // and tax lines up to date, all in this save's transaction (the note's own
  // save joins it). Whether the item left the cache on the way, and what the
  // note showed before, is what a failure must undo on the screens.
  TQuery* nota = Nota();
  std::vector<Variant> notaAntes;
  for (int i = 0; i < nota->FieldCount(); ++i) notaAntes.push_back(nota->Fields(i)->Value());
  // The database holds the row as the save begins: a stored item, or a new
  // one the form stored early in the item's transaction.
  const bool guardado = MainTable->State() == dsEdit && !MainTable->UpdatesPending();
  TDatabase* banco = MainTable->Database();
  const bool anteriores = banco && banco->InTransaction();
  if (anteriores) banco->Savepoint(kPontoGravacaoItem);
  bool aplicado = false;
  TDataSetNotifyEvent depois = MainTable->AfterPost;
  MainTable->AfterPost = [this, &depois, &aplicado](TDataSet& d) {
    ScopeExit marca([this, &aplicado] { aplicado = !MainTable->UpdatesPending(); });
    if (depois) depois(d);
  };
  ScopeExit devolve([this, &depois] { MainTable->AfterPost = depois; });
  TDataSetNotifyEvent checagens;
  bool checado = false;
  ScopeExit devolveChecagens([this, &checagens, &checado] {
    if (checado) MainTable->BeforePost = checagens;
  });
  try {
    if (controle_patrimonial == 1 && EmEdicao(MainTable)) {
      if (!validaSomaParcelaCIAPBem()) Abort();
      // The assets are written from the stored item, in the item's save:
      // made by the first save that finds none, brought up to date by the
      // others. The database reads what the clerk typed last.
      GravaItemParcial();
      gravadoParcial_ = aplicado = true;
      GravaBens();
      // The item was checked as it was stored above: the save stores what
      // the assets wrote back on it and the note's sums, without checking
      // it (and telling the clerk) a second time.
      checagens = std::move(MainTable->BeforePost);
      MainTable->BeforePost = nullptr;
      checado = true;
    }
    TF_DetailGrid2::Grava();
  } catch (...) {
    // A refused save takes back what it wrote and nothing more: the form
    // stays open on the clerk's values, and what it stored before waits in
    // the item's transaction for the next save, or goes when the item is
    // dropped.
    if (banco) DesfazGravacao(*banco, anteriores);
    if (aplicado) {
      if (guardado) {
        MarcaParaGravar(*MainTable);
      } else {
        // A new item stored by this very save no longer is: rather than saved
        // again over a row that does not exist, it is dropped whole; the
        // detail shows the note's items as the database holds them once the
        // form closes.
        gravadoParcial_ = false;
        MainTable->Cancel();
        MainTable->CancelUpdates();
        SetModalResult(mrCancel);
      }
    }
    // Nor does the note hold the sums the item brought.
    for (int i = 0; i < nota->FieldCount(); ++i) {
      TField* f = nota->Fields(i);
      if (f->FieldKind() != TFieldKind::fkData || f->Value() == notaAntes[i]) continue;
      if (nota->State() != dsEdit && nota->State() != dsInsert) nota->Edit();
      f->SetValue(notaAntes[i]);
    }
    throw;
  }
  if (anteriores && banco->InTransaction()) banco->ReleaseSavepoint(kPontoGravacaoItem);
  gravadoParcial_ = false;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_GravaClick(TObject* Sender) {
  if (EmEdicao(MainTable)) {
    Valor_Total(this);
    Valor_Unitario(this);
  }
  // The note's cost totals on the detail follow what its items now hold.
  if (detalhe_->Q_Total_Custo)
    Reabre(detalhe_->Q_Total_Custo,
           {{"SEQUENCIAL_NOTA_ENTRADA", Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  if (EmEdicao(MainTable) && chkPossuiContribuicao->Checked() &&
      (Numero(MainTable, "CODIGO_TIPO_IMPOSTO") == 0 ||
       Numero(MainTable, "CODIGO_TIPO_SERVICO") == 0))
    Recusa(
        "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!",
        mtWarning);
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_NovoClick(TObject* Sender) {
  Novo = true;
  TF_DetailGrid2::B_NovoClick(Sender);
  Novo = false;
  Habilita(DBEdit11, true);
  b_almoxarifado->SetEnabled(true);
  MainTable->FieldByName("CODIGO_MATERIAL")->ReadOnly = false;
  b_fornecedor->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick(TObject* Sender) {
  if (!B_Grava->Enabled()) {
    // A closed note is only shown: whatever was touched goes.
    MainTable->CancelUpdates();
    MainTable->Cancel();
    DesfazTransacaoItem();
  }
  TF_DetailGrid2::B_SairClick(Sender);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::DadosAlterados() {
  TQuery* item = MainTable;
  if (item->UpdatesPending() || item->State() == dsInsert) return true;
  if (item->State() != dsEdit) return false;
  // A text typed and not yet left is a change too: leaving with Sair or Esc
  // hands it to no field, so only the question keeps it.
  if (TextoPendente()) return true;
  // A stored item the clerk only looked at is left without a question; one
  // whose form wrote rows of it (lots, processes, instalments) in the
  // item's open transaction is his work, as a change of its values is.
  TDatabase* banco = item->Database();
  return exibido_.empty() || ValoresRegistro(item) != exibido_ ||
         (banco && banco->InTransaction());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormClose(TObject* Sender, TCloseAction& Action) {
  TDetailGridBase::FormClose(Sender, Action);
  TQuery* item = MainTable;
  if (!validaSomaParcelaCIAPBem() || !DistribuiBensPorObjetoCusto()) {
    FicaAberta(*this, Action);
    return;
  }

  // The lots must add up to the stock quantity before the item can go.
  if (ItemUsaLotes(false)) {
    if (std::abs(TotalLotes() - Numero(item, "QUANTIDADE_UND")) > 1e-9) {
      MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", mtError, {mbOK});
      if (!EmEdicao(item)) item->Edit();
      FicaAberta(*this, Action);
      return;
    }
    FechaLotes();
  }

  const bool pergunta = !NO_Update && DadosAlterados();
  bool devolveDesconto = false;
  if (pergunta) {
    switch (
        MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel)) {
      case mrYes:
        try {
          Grava();
        } catch (...) {
          if (ModalResult() != mrCancel) FicaAberta(*this, Action);
          throw;
        }
        break;
      case mrNo: {
        if (item->UpdatesPending() || item->State() == dsEdit) {
          const double exigeObjeto = ValorOuZero(
              BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "OBJETO_CUSTO_ITEM_NOTA_ENTRADA",
                              "SEQUENCIAL_CATEGORIA_ENTRADA",
                              Nota()->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()));
          if ((exigeObjeto == 1 || Numero(item, "APLICACAO_DIRETA") == 1) &&
              !detalhe_->Verifica_RateioItem()) {
            if (!EmEdicao(item)) item->Edit();
            FicaAberta(*this, Action);
            return;
          }
        } else if (TField* material = item->FindField("CODIGO_MATERIAL")) {
          material->ReadOnly = false;
          material->Clear();
        }
        item->Cancel();
        item->CancelUpdates();
        devolveDesconto = descontoLevadoNota;
        break;
      }
      default:
        FicaAberta(*this, Action);
        return;
    }
  }
  // Whatever the item wrote and nobody saved leaves with it. An item with
  // nothing to save (saved already, or only shown) keeps what its closing did.
  if (pergunta)
    DesfazTransacaoItem();
  else
    ConfirmaTransacaoItem();
  // The note's discount and its lock follow the items stored.
  if (devolveDesconto) configurarCampoDesconto(0, 0, "S");
  descontoLevadoNota = false;
  gravadoParcial_ = false;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl1Change(TObject*) {
  // A new item is stored before its lower pages only once it names its
  // material and warehouse: a row without them is half an item, which no
  // save would let through.
  if (MainTable->State() == dsInsert && !MainTable->FieldByName("CODIGO_MATERIAL")->IsNull() &&
      !MainTable->FieldByName("CODIGO_ALMOXARIFADO")->IsNull()) {
    GravaItemParcial();
    gravadoParcial_ = true;
    Q_LoteValidade->Tag = 1;
  }
  if (PageControl1->ActivePage() == TabLoteValidade) AbrePaginaLotes();
}

}  // namespace vorta
