// Saving, leaving and starting a title, its instalments, sending a manual
// title for approval, the reload of the title after a satellite changed it
// and the check that its electronic invoice is authorised.
#include <string>
#include <vector>

#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// In the request's transaction, with the report the title is approved on.
constexpr const char* kSqlAprovacao = R"sql(
BEGIN
  UPDATE VORTA_FIN.TITULO_RECEBER T
     SET T.SITUACAO_APROVACAO = :SITUACAO_APROVACAO,
         T.DATA_APROVACAO = :DATA_APROVACAO,
         T.USUARIO_APROVACAO = :USUARIO_APROVACAO
   WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER;
END;
)sql";

constexpr const char* kSqlRecarrega = R"sql(
SELECT /*PRG #4050*/ Titulo_Receber.*, B.NOME NOME_BANCO, C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE,
       BC.NOME NOME_BANCO_CORRESPONDENTE, CC.NUMERO_CONTA NUMERO_CONTA_CORRES, CC.NOME NOME_CONTA_CORRES,
       E.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(:sequencial) VALOR_ATUALIZADO
  FROM VORTA_FIN.Titulo_Receber, VORTA_FIN.BANCO B, VORTA_FIN.BANCO BC, VORTA_FIN.CONTA_CORRENTE C,
       VORTA_FIN.CONTA_CORRENTE CC, VORTA_FIN.ESPECIE_COBRANCA E
 WHERE Titulo_Receber.SEQUENCIAL_TITULO_RECEBER = :sequencial
   AND B.CODIGO_BANCO (+) = Titulo_Receber.CODIGO_BANCO
   AND BC.CODIGO_BANCO (+) = Titulo_Receber.BANCO_CORRESPONDENTE
   AND C.SEQUENCIAL_CONTA_CORRENTE (+) = Titulo_Receber.SEQUENCIAL_CONTA_CORRENTE
   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = Titulo_Receber.SEQ_CONTA_CORRESPONDENTE
   AND E.ID_ESPECIE_COBRANCA (+) = Titulo_Receber.ID_ESPECIE_COBRANCA
)sql";

// What the reload writes instead of the title: the copy reaches the list's
// record and the database keeps the title untouched.
constexpr const char* kSqlMarcaRecarga = R"sql(
INSERT INTO vorta.clausula_in(chave, numero) VALUES (43,1)
)sql";

constexpr const char* kSqlSituacaoNota = R"sql(
 select nf.situacao, nf.numero_documento 
   from VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER r, VORTA_MAT.NOTA_SAIDA ns, VORTA_NFE.NOTA_FISCAL nf
  where r.sequencial_titulo_receber = :sequencial_titulo_receber
    and ns.sequencial_nota_saida = r.sequencial_nota_saida
    and nf.id_nota_fiscal = ns.id_nota_fiscal
)sql";

}  // namespace

bool TF_Titulo_Receber_Novo_Detalhe::ModoDevolucao() const { return false; }

void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(TObject* Sender) {
  if (ModoDevolucao()) {
    if (Q_Observacao->Active()) GravaObservacoes();
    Titulo()->ApplyUpdates();
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

namespace {

bool Alterado(TQuery* t, const char* campo) {
  TField* f = t->FieldByName(campo);
  return !(f->Value() == f->OldValue());
}

}  // namespace

// A stored title changes company only where the screen lets the clerk
// change it (the replicated installations, never a shipment's title), and
// a title in or past approval keeps the key fields its lock holds: a value
// that reached the record some other way is refused, not written.
void TF_Titulo_Receber_Novo_Detalhe::Grava() {
  ExecutaOnExit();
  TQuery* t = Titulo();
  if (t->State() == dsEdit) {
    if (Alterado(t, "CODIGO_EMPRESA") && !EmpresaEditavel())
      Recusa("Não é permitido alterar a Empresa do Título!", mtError);
    if (travaAprovacao) {
      std::vector<const char*> travados = {
          "NUMERO_TITULO",  "CODIGO_REPRESENTANTE",     "CODIGO_CLIENTE",
          "CODIGO_EMPENHO", "CODIGO_OBJETO_CUSTO",      "CODIGO_INDICE",
          "DATA_EMISSAO",   "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO"};
      if (!(lista_ && lista_->FaturamentoNotaSaida)) travados.push_back("VALOR");
      if (TravaEspecieCobranca()) {
        travados.push_back("ID_ESPECIE_COBRANCA");
        travados.push_back("MORA_DIARIA");
      }
      for (const char* campo : travados)
        if (Alterado(t, campo))
          Recusa("Não é permitido alterar o Título enviado para Aprovação!", mtError);
    }
  }
  if (!Q_Observacao->Active()) {
    TF_DetailGrid2::Grava();
    return;
  }
  // The observations are saved with the title, in the transaction the
  // title's save commits or rolls back, whichever road saves it (Grava,
  // the close's question, a button that saves first); a save that stops
  // before writing leaves them to be saved again.
  TDatabase& banco = *Q_Observacao->Database();
  const bool abriu = !banco.InTransaction();
  if (abriu) banco.StartTransaction();
  try {
    GravaObservacoes();
    TF_DetailGrid2::Grava();
  } catch (...) {
    if (abriu && banco.InTransaction()) banco.Rollback();
    throw;
  }
  if (abriu && banco.InTransaction()) {
    banco.Rollback();
    return;
  }
  Q_Observacao->CommitUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(TObject* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  Label_CNPJ->Caption = "";
  travaAprovacao = false;
  b_parcela->SetEnabled(true);
  mora = multa = 0;
  HabilitaCampo(DBEdit30, true);
  b_empresa->SetEnabled(true);
  if (lista_) lista_->id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::B_SairClick(TObject* Sender) {
  if (ModoDevolucao()) {
    Close();
    return;
  }
  TF_DetailGrid2::B_SairClick(Sender);
}

bool TF_Titulo_Receber_Novo_Detalhe::DadosAlterados() {
  // The observation rows are saved with the title: one added or changed is
  // a change the close asks about.
  return TF_DetailGrid2::DadosAlterados() ||
         (Q_Observacao->Active() && Q_Observacao->UpdatesPending());
}

void TF_Titulo_Receber_Novo_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  if (!ModoDevolucao()) TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone || !lista_) return;
  if (gerou_abatimento_integral == 1) lista_->B_Pesquisa->Click();
  if (gerou_parcela == 1) {
    lista_->Q_Titulo_Receber->Close();
    lista_->Q_Titulo_Receber->ParamByName("CHAVE").SetValue(Variant(0));
    lista_->DBLookupComboBox1->SetKeyValue(Variant(0));
    lista_->CheckBox1->SetChecked(true);
    lista_->CheckBox2->SetChecked(false);
    lista_->CheckBox3->SetChecked(false);
    lista_->ComboBox1->SetItemIndex(0);
    lista_->ComboBox1Change(nullptr);
    lista_->ComboBox2->SetItemIndex(0);
    lista_->Word_Search->SetText(numero);
    lista_->B_Pesquisa->Click();
  }
  lista_->id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(TObject*) {
  TQuery* t = Titulo();
  if (t->FieldByName("VALOR")->IsNull()) Recusa("Valor deve ser digitado !", mtError, DBEdit_Valor);
  if (Editando()) Grava();
  parcelas_->Label3->Caption =
      FormatDateTime("dd/mm/yyyy", t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime());
  parcelas_->Label7->Caption = FormatFloat("##,###,##0.00", t->FieldByName("VALOR")->AsFloat());
  parcelas_->Edit1->SetText("1");
  for (TControl* c :
       {static_cast<TControl*>(parcelas_->Label5), static_cast<TControl*>(parcelas_->Label8),
        static_cast<TControl*>(parcelas_->Label6), static_cast<TControl*>(parcelas_->DBText1)})
    c->SetVisible(false);
  parcelas_->RadioGroup1->SetItemIndex(1);
  parcelas_->ShowModal();
  const double chave = parcelas_->v_new_sequencial != 0
                           ? parcelas_->v_new_sequencial
                           : ValorOuZero(t->FieldByName("CHAVE")->Value());
  t->Close();
  // The list's text as loaded: a search of the list leaves its operator
  // written into the key's block ("<=" on "Chave"), and the key must pick
  // this one title alone, or the clerk goes on editing another.
  if (lista_) t->SQL.SetText(lista_->sql_anterior);
  t->ParamByName("EMPRESA").SetValue(Variant(0));
  t->ParamByName("CHAVE").SetValue(Variant(chave));
  for (const char* estado : {"ABERTO", "LIQUIDADO", "VENCIDO"})
    t->ParamByName(estado).SetAsString("S");
  t->Open();
  t->Edit();
  PageControl1->SetActivePage(TabDocumento);
  FocaControle(DBEdit_VencimentoOriginal);
  gerou_parcela = 1;
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloReceber() { RecarregaTituloReceber(false); }

void TF_Titulo_Receber_Novo_Detalhe::RecarregaTituloReceber(bool) {
  TQuery* t = Titulo();
  TUpdateSQL* upd = lista_ ? lista_->Upd_Titulo_Receber : nullptr;
  if (!upd) return;
  // 1.
  const std::string modifica = upd->ModifySQL.Text();
  ScopeExit restaura([&] {
    if (t->State() == dsBrowse) t->Edit();
    upd->ModifySQL.SetText(modifica);
  });
  // 2.
  auto q = AbreQuery(kSqlRecarrega, {{"sequencial", t->FieldByName("CHAVE")->Value()}});
  if (q->IsEmpty()) return;
  // 3.
  LimpaClausulaIn(43);
  if (t->State() == dsBrowse) t->Edit();
  upd->ModifySQL.SetText(kSqlMarcaRecarga);
  for (int i = 0; i < q->FieldCount(); ++i)
    if (TField* f = t->FindField(q->Fields(i)->FieldName())) f->SetValue(q->Fields(i)->Value());
  const bool selecao = lista_->vSelecao;
  lista_->vSelecao = true;
  ScopeExit voltaSelecao([&] { lista_->vSelecao = selecao; });
  t->Post();
  t->ApplyUpdates();
  t->CommitUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick(TObject*) {
  TQuery* t = Titulo();
  // 1. A value still being typed is the title's: the report sent for
  // approval carries it.
  if (Editando()) {
    ExecutaOnExit();
    if (!ModoDevolucao() && RegistroAlterado(t)) Grava();
    if (t->State() == dsBrowse) t->Edit();
  }
  // 2. and 3.
  if (!t->FieldByName("DATA_BAIXA")->IsNull())
    Recusa("Operação não permitida! O Título já foi baixado.", mtError);
  const std::string situacao = t->FieldByName("SITUACAO_APROVACAO")->AsString();
  if (situacao == "N")
    Recusa(
        "Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
        "Aprovação para Reabrir e realizar novas alterações!.",
        mtError);
  // 4. and 5.
  const bool enviando = B_EnviarAprovacao->Caption == "Enviar Aprovação";
  const std::string pergunta =
      situacao == "A"
          ? "Título a Receber já Aprovado! Deseja Deseja remover a aprovação?"
          : std::string("Deseja ") + (enviando ? "Enviar para Aprovação" : "Retornar para Edição") +
                " o Título à Receber?";
  if (MessageDlg(pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes) Abort();
  try {
    // 6.
    const std::string nova = enviando ? "N" : "P";
    // The title waits for approval with the report it is approved on, or
    // stays as it was.
    NaTransacao(*t->Database(), [&] {
      ExecutaSQL(kSqlAprovacao, {{"SITUACAO_APROVACAO", Variant(nova)},
                                 {"DATA_APROVACAO", Variant()},
                                 {"USUARIO_APROVACAO", Variant()},
                                 {"SEQUENCIAL_TITULO_RECEBER", t->FieldByName("CHAVE")->Value()}});
      // 7.
      if (enviando && lista_)
        lista_->GeraRelatorio(ValorOuZero(t->FieldByName("CHAVE")->Value()),
                              DateOf(DataHoraServidor()), 1);
    });
    // 8.
    B_EnviarAprovacao->Caption = enviando ? "Retornar Edição" : "Enviar Aprovação";
    B_EnviarAprovacao->Hint =
        enviando ? "Retornar Enviar Título Edição" : "Enviar Título para Aprovação";
    if (t->State() == dsBrowse) t->Edit();
    t->FieldByName("SITUACAO_APROVACAO")->SetValue(Variant(nova));
    t->FieldByName("DESCRICAO_SITUACAO_APROVACAO")
        ->SetValue(Variant(enviando ? "Aguardando Aprovação" : "Pendente"));
    t->FieldByName("USUARIO_APROVA")->SetValue(Variant());
    t->FieldByName("DATA_APROVA")->SetValue(Variant());
    t->FieldByName("SITUACAO_APROVA")->SetValue(Variant(nova));
    PintaSituacaoAprovacao();
    HabilitaCamposTitulo(!enviando);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    Recusa("Falha ao enviar o Título à Receber para Aprovação. Erro: " + e.Message(), mtError);
  }
}

void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(
    const Variant& p_sequencial_titulo_receber) {
  auto q =
      AbreQuery(kSqlSituacaoNota, {{"sequencial_titulo_receber", p_sequencial_titulo_receber}});
  if (q->IsEmpty() || q->FieldByName("situacao")->AsString() == "A") return;
  const std::string nota = q->FieldByName("numero_documento")->AsString();
  if (ImpressaoBoletoPelaTelaTituloReceber)
    throw Exception("Só é possível visualizar o boleto se a Nota Fiscal " + nota +
                    " estiver Autorizada!");
  Recusa("Só é possível visualizar o boleto se a Nota Fiscal " + nota +
             " estiver Autorizada! Por favor, verifique!",
         mtError);
}

}  // namespace vorta
