// Saving and closing the title, the reload after an occurrence, and the
// unlink of the incoming notes an origin change dropped, which the save
// carries out.
#include <string>
#include <vector>

#include "finance/payables/NotaEntradaDoTitulo.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlDesvinculaNota = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR
   SET SEQUENCIAL_NOTA_ENTRADA = NULL
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

constexpr const char* kSqlExcluiVencimentosNota = R"sql(
DELETE FROM VORTA_MAT.VENCIMENTOS_NOTA
WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

constexpr const char* kSqlPrazoMinimoGravacao = R"sql(
select /*PRG #4044*/ dias_vencimento_futuro_pagar, 
       dias_minimo_vencimento, 
       (trunc(:data_vencimento) - trunc(:data_emissao)) dias 
 from vorta_fin.parametros 
 where codigo_empresa = :empresa 
)sql";

constexpr const char* kSqlPrazoMinimoEmpenho = R"sql(
select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento
  from vorta_fin.custo_titulo_pagar c, vorta_fin.parametros_empenho e, vorta_fin.parametros p, vorta_fin.titulo_pagar t 
 where t.sequencial_titulo_pagar = :sequencial_titulo_pagar
   and c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
   and p.codigo_empresa = t.codigo_empresa
   and p.id_parametro = e.id_parametro
   and e.codigo_empenho = c.codigo_empenho
)sql";

}  // namespace

void TF_Titulo_Pagar_Detalhe::Gravar(TQuery* DataSet) {
  try {
    DataSet->Post();
    DataSet->ApplyUpdates();
    if (DataSet == Titulo()) DesvinculaNotas();
  } catch (...) {
    if (DataSet->Active() && !DataSet->Editing()) DataSet->Edit();
    throw;
  }
  DataSet->CommitUpdates();
  if (DataSet == Titulo()) retrato_.clear();
  DataSet->Edit();
}

void TF_Titulo_Pagar_Detalhe::Grava() {
  // In return mode the wizard's transaction is the only one: the base's
  // save would commit it.
  if (ModoDevolucao()) {
    Gravar(Titulo());
    return;
  }
  // The save's transaction also lets go of the notes (ConfirmaCabecalho).
  MainTable = Titulo();
  TF_DetailGrid2::Grava();
  retrato_.clear();
}

void TF_Titulo_Pagar_Detalhe::GravaTitulo() {
  Grava();
  EditaTitulo();
}

void TF_Titulo_Pagar_Detalhe::ConfirmaCabecalho(bool Excluindo) {
  if (!Excluindo) DesvinculaNotas();
}

void TF_Titulo_Pagar_Detalhe::DesvinculaNotas() {
  if (!desvincularNotas_) return;
  const Variant chave = Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  ExecutaSQL(kSqlDesvinculaNota, {{"SEQUENCIAL_TITULO_PAGAR", chave}});
  ExecutaSQL(kSqlExcluiVencimentosNota, {{"SEQUENCIAL_TITULO_PAGAR", chave}});
  desvincularNotas_ = false;
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(TObject* Sender) {
  TQuery* t = Titulo();
  // What the clerk typed last is what is checked: a number erased and saved
  // at once (Grava or Ctrl+S, the focus still on it) must be refused here,
  // not reach the row when the save hands the edit's text over.
  ExecutaOnExit();
  if (Trim(t->FieldByName("NUMERO_TITULO")->AsString()).empty())
    Recusa("Numero do Titulo Precisa Ser Preenchido !", mtError);
  if (Trim(t->FieldByName("CODIGO_ESPECIE")->AsString()).empty())
    Recusa("Espécie de Título não permitida para o usuário! Por favor, verifique!", mtError);
  EditaTitulo();
  if (ModoDevolucao()) {
    ExecutaOnExit();
    // The save is the close's: it goes into the wizard's transaction only
    // with its term, and leaves nothing the close would ask about again.
    AplicaDevolucao();
    if (PrazoMinimoRecusado()) {
      DesfazDevolucao();
      Abort();
    }
    ConfirmaDevolucao();
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(TObject* Sender) {
  GeraCustoTituloPagar();
  Verifica_Rateio();
  EditaTitulo();
  TF_DetailGrid2::B_NovoClick(Sender);
  b_parcela->SetEnabled(true);
  if (B_Novo->Enabled() && RG_Origem->CanFocus()) RG_Origem->SetFocus();
  DBEdit1->SetEnabled(true);
  DBEdit1->ReadOnly = false;
  DBEdit1->Color = clWindow;
  b_Empresa->SetEnabled(true);
  for (TControl* c : std::vector<TControl*>{DBEdit_Desconto, DBEdit_DataDesconto, DBMemo_Observacao,
                                            DBMemo_ObservacaoPagFor})
    c->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TForm::FormClose(Sender, Action);
  TQuery* t = Titulo();
  if (!t || !t->Active()) return;
  // A text typed and not left is a change as well: its field takes it (its
  // exit checking it) before the changes are looked at. A refused text
  // lets the form close unsaved, but a "Yes" keeps it open to be mended.
  TWinControl* campo = ActiveControl();
  auto* edicao = dynamic_cast<TDBControlLink*>(campo);
  const bool textoAceito =
      !t->Editing() || !edicao || !edicao->DataLink().Modified() || SaidaAceita(false);
  auto ficaAberto = [&] {
    Action = caNone;
    SetModalResult(mrNone);
    if (campo && ActiveControl() != campo && campo->CanFocus()) campo->SetFocus();
  };
  auto pendente = [this] { return Alterado(); };
  // 1. A return's changes go into the wizard's transaction, kept there
  // only once the term below passed: a refused close takes them back out,
  // so the next close asks and checks again, and saves them once.
  bool perguntou = false;
  bool aplicadoNaPergunta = false;
  if (ModoDevolucao()) {
    if (pendente()) {
      perguntou = true;
      if (MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNo) ==
          mrYes) {
        if (!textoAceito) {
          ficaAberto();
          return;
        }
        AplicaDevolucao();
        aplicadoNaPergunta = true;
      }
    }
  } else if (MainTable && !NO_Update && pendente()) {
    perguntou = true;
    switch (
        MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel)) {
      case mrYes:
        if (!textoAceito) {
          ficaAberto();
          return;
        }
        try {
          Grava();
        } catch (...) {
          ficaAberto();
          throw;
        }
        break;
      case mrNo:
        desvincularNotas_ = false;
        Cancela();
        nao_gravou = true;
        break;
      default:
        ficaAberto();
        return;
    }
  }
  // 2.
  if (AtivaOuDesativa) {
    if (!AbertoDeNotaEntrada()) {
      try {
        Verifica_Rateio();
      } catch (...) {
        if (aplicadoNaPergunta) DesfazDevolucao();
        throw;
      }
    }
    if (gerou_parcela == 1 && lista_) {
      TQuery* q = lista_->Q_TituloPagar;
      q->Close();
      q->ParamByName("CHAVE").SetValue(Variant(0));
      lista_->Combo_Empresa->SetKeyValue(Variant(0));
      if (lista_->Q_Empresa->Active()) lista_->Q_Empresa->Locate("CODIGO_EMPRESA", Variant(0));
      lista_->CkbAbertos->SetChecked(true);
      lista_->CkbLiquidados->SetChecked(false);
      lista_->CkbVencidos->SetChecked(false);
      lista_->ComboBox1->SetItemIndex(0);
      lista_->ComboBox2->SetItemIndex(0);
      lista_->Word_Search->SetText(numero);
      lista_->B_Pesquisa->Click();
    }
  }
  // 3. The minimum term of a title whose changes are still pending here:
  // went to the caller's transaction without a question of this screen, or
  // applied there at the question of a return's close.
  if (aplicadoNaPergunta || (!perguntou && t->UpdatesPending())) {
    if (PrazoMinimoRecusado()) {
      if (aplicadoNaPergunta) DesfazDevolucao();
      Action = caNone;
      return;
    }
  }
  if (aplicadoNaPergunta) ConfirmaDevolucao();
  // 4.
  desvincularNotas_ = false;
  retrato_.clear();
  DestravaAoFechar();
}

bool TF_Titulo_Pagar_Detalhe::PrazoMinimoRecusado() {
  TQuery* t = Titulo();
  if (!AtivaOuDesativa || !t->Active() || t->Modified()) return false;
  auto prazo = AbreQuery(kSqlPrazoMinimoGravacao,
                         {{"data_vencimento", t->FieldByName("DATA_VENCIMENTO")->Value()},
                          {"data_emissao", t->FieldByName("DATA_EMISSAO")->Value()},
                          {"empresa", t->FieldByName("CODIGO_EMPRESA_LOCAL")->Value()}});
  double minimo =
      prazo->IsEmpty() ? 0 : ValorOuZero(prazo->FieldByName("dias_minimo_vencimento")->Value());
  const double dias = prazo->IsEmpty() ? 0 : ValorOuZero(prazo->FieldByName("dias")->Value());
  const double porEmpenho = ValorOuZero(
      AbreQuery(kSqlPrazoMinimoEmpenho,
                {{"sequencial_titulo_pagar", t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}})
          ->Fields(0)
          ->Value());
  if (porEmpenho >= 0) minimo = porEmpenho;
  Q_Conversao->Close();
  Q_Conversao->ParamByName("SEQUENCIAL_TITULO")
      .SetValue(t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  Q_Conversao->Open();
  if (minimo <= 0 || dias >= minimo || !Q_Conversao->IsEmpty()) return false;
  MessageDlg("O prazo de vencimento deve ser maior que " + FormatFloat("0", minimo) + " dias!",
             mtInformation, {mbOK});
  PageControl1->SetActivePage(TabSheet1);
  if (DBEdit_VencimentoOriginal->CanFocus()) DBEdit_VencimentoOriginal->SetFocus();
  return true;
}

namespace {
constexpr const char* kPontoDevolucao = "TITULO_PAGAR_DEVOLUCAO";
}  // namespace

void TF_Titulo_Pagar_Detalhe::AplicaDevolucao() {
  TQuery* t = Titulo();
  TDatabase& banco = *t->Database();
  pontoDevolucao_ = banco.InTransaction();
  desvincularNoPonto_ = desvincularNotas_;
  if (pontoDevolucao_) banco.Savepoint(kPontoDevolucao);
  try {
    if (t->Editing()) t->Post();
    t->ApplyUpdates();
    DesvinculaNotas();
  } catch (...) {
    DesfazDevolucao();
    throw;
  }
}

void TF_Titulo_Pagar_Detalhe::ConfirmaDevolucao() {
  TQuery* t = Titulo();
  if (pontoDevolucao_) t->Database()->ReleaseSavepoint(kPontoDevolucao);
  pontoDevolucao_ = false;
  t->CommitUpdates();
  retrato_.clear();
}

void TF_Titulo_Pagar_Detalhe::DesfazDevolucao() {
  TQuery* t = Titulo();
  if (pontoDevolucao_) {
    TDatabase& banco = *t->Database();
    banco.RollbackToSavepoint(kPontoDevolucao);
    banco.ReleaseSavepoint(kPontoDevolucao);
  }
  pontoDevolucao_ = false;
  desvincularNotas_ = desvincularNoPonto_;
  // The cache still holds the title as not written: the next save writes
  // it (an insert stays an insert). Editing again brings the stored row's
  // state into the record; the clerk's values, which the point took back
  // out of the database, stay his.
  if (!t->Active() || t->Editing()) return;
  std::vector<Variant> digitados;
  for (int i = 0; i < t->FieldCount(); ++i) digitados.push_back(t->Fields(i)->Value());
  t->Edit();
  for (int i = 0; i < t->FieldCount(); ++i) {
    TField* f = t->Fields(i);
    if (f->FieldKind() == TFieldKind::fkData && f->Value() != digitados[i])
      f->SetValue(digitados[i]);
  }
}

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
  TQuery* t = Titulo();
  const Variant chave = t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  try {
    // The row as the list reads it, taken as stored: nothing of the title is
    // written, and nothing is left for the next save to write.
    std::vector<std::string> blocos;
    for (const char* b : {"CRITERIO-00", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04", "CRITERIO-05",
                          "CRITERIO-06", "CRITERIO-07", "CRITERIO-08", "CRITERIO-09", "CRITERIO-10",
                          "CRITERIO-A", "CRITERIO-B", "CRITERIO-C", "CRITERIO-D", "CRITERIO-E",
                          "CRITERIO-U", "CRITERIO-U2", "CRITERIO-R", "CRITERIO-F"})
      blocos.push_back(b);
    auto q = NovaQuery({AtivaCriterioTexto(t->SQL.Text(), blocos, false)});
    AtivaCriterio(q.get(), {"CRITERIO-01"}, true);
    for (int i = 0; i < t->Params.Count(); ++i)
      if (TParam* p = q->Params.FindParam(t->Params[i].Name())) p->SetValue(t->Params[i].Value());
    q->ParamByName("CHAVE").SetValue(chave);
    q->Open();
    if (!q->IsEmpty()) {
      if (t->Editing()) t->Cancel();
      t->RefreshCurrentRow(*q);
      t->Edit();
    }
  } catch (...) {
    AbreCustos();
    TravaCabecalho();
    throw;
  }
  AbreCustos();
  TravaCabecalho();
}

void TF_Titulo_Pagar_Detalhe::SalvaAntesDoFilho() {
  TQuery* t = Titulo();
  if (t->State() == dsInsert || (t->State() == dsEdit && t->FieldByName("DATA_BAIXA")->IsNull())) {
    GravaTitulo();
  }
}

}  // namespace vorta
