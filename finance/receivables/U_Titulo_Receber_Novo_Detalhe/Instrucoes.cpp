// The tab "Instruções" (the title's collection instructions, entered in
// their dialog's own save) and the tab "Comentários" (the follow-up
// comments).
#include <string>

#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The permissao column is worked out in the database for the instruction passed in, and
// campo_modificacao is the code that Q_InstrucaoBeforePost compares with "I".
constexpr const char* kSqlTipoInstrucao = R"sql(
 SELECT ic.campo_modificacao, 
        ic.descricao,         
        vorta_fin.pkg_instrucao_cobranca.permissao_usuario(ic.codigo_instrucao_cobranca) permissao
   FROM VORTA_FIN.INSTRUCAO_COBRANCA ic
  WHERE ic.codigo_instrucao_cobranca = :codigo_instrucao_cobranca
)sql";

constexpr const char* kSqlAtualizaTitulo = R"sql(
SELECT /*PRG #4050*/ atualiza_titulo      FROM VORTA_FIN.INSTRUCAO_COBRANCA WHERE codigo_instrucao_cobranca = :codigo_instrucao_cobranca
)sql";

// MAX without GROUP BY returns one row even when no instruction matches, with ULTIMA null, so the
// caller tests the value for null and not the query for being empty.
constexpr const char* kSqlUltimaQueAtualiza = R"sql(
SELECT /*PRG #4050*/ MAX(IT.DATA_CRIACAO) ULTIMA
  FROM VORTA_FIN.INSTRUCAO_TITULO IT, VORTA_FIN.INSTRUCAO_COBRANCA IC
 WHERE IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
   AND IC.ATUALIZA_TITULO = 1
)sql";

// The row is found by the database session's USER, not by a parameter. A user with no FUNCIONARIO
// row gets an empty result, which b_del_instrucaoClick treats as no permission.
constexpr const char* kSqlPermiteExcluir = R"sql(
SELECT  PERMITE_EXCLUIR_INSTRUCOES, VORTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:CODIGO_INSTRUCAO_COBRANCA) PERMISSAO
  FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME = TRIM(USER)
)sql";

// Both conditions on PU carry the outer join mark, so the company's parameters still come back
// when the user is not listed, with PU.USUARIO null. Dropping one (+) would lose the row, and with
// it the right to delete one's own comment.
constexpr const char* kSqlExclusaoComentario = R"sql(
SELECT P.BO_PERMITE_USUARIO_EXCLUIR, P.BO_PERMITE_OUTROS_EXCLUIR, PU.USUARIO
  FROM VORTA_VEN.PARAMETROS P, VORTA_VEN.PARAMETROS_USUARIO_COBRANCA PU
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND PU.CODIGO_EMPRESA (+) = P.CODIGO_EMPRESA
   AND PU.USUARIO (+) = :USUARIO
)sql";

// One literal, as the clerk reads it.
const char* const kDevolucaoFinanceira =
    "Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução Financeira) para efetuar a manutenção da instrução.";

std::string Aspas(const std::string& t) { return "\"" + t + "\""; }

}  // namespace

// The instruction dialog saves on its own, so pending changes to the title are written before it
// opens. Nothing happens unless the form is editing; afterwards a title left browsing is put back
// in edit, so the clerk can go on.
void TF_Titulo_Receber_Novo_Detalhe::PreparaTituloParaSatelite() {
  TQuery* t = Titulo();
  if (!Editando()) return;
  // In return mode the title is not saved here, even with changes pending.
  if (!ModoDevolucao() && RegistroAlterado(t)) Grava();
  if (t->State() == dsBrowse) t->Edit();
}

// The title's key is read at the moment of opening, so the rows belong to the title current then.
// After a change of title the query has to be opened again to follow it.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeOpen(TDataSet&) {
  Q_Instrucao->ParamByName("SEQUENCIAL").SetValue(Titulo()->FieldByName("CHAVE")->Value());
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterOpen(TDataSet& d) {
  // In this format "mm" is the month and "nn" the minutes.
  if (TField* f = d.FindField("DATA")) f->DisplayFormat = "dd/mm/yyyy hh:nn";
  Q_InstrucaoAfterScroll(d);
}

// A row just saved is one "Modifica" and "Exclui" work on, as a row
// scrolled to is.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterPost(TDataSet& d) {
  ExibeMoedaTitulo(false);
  Q_InstrucaoAfterScroll(d);
}

// Sets the two buttons for the current row. Deleting needs a row with both SEQUENCIAL_RETORNO and
// NUMERO_REMESSA null, outside consultation mode: one with a NUMERO_REMESSA of 15 can't be deleted
// from here. Modifying is blocked just when approval is configured, the row needs it (1) and its
// situation is "A". The test for an empty dataset comes first in each condition, so no field is
// read without a row.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterScroll(TDataSet& d) {
  const bool vazio = d.IsEmpty();
  const bool semArquivo = !vazio && d.FieldByName("SEQUENCIAL_RETORNO")->IsNull() &&
                          d.FieldByName("NUMERO_REMESSA")->IsNull();
  b_del_instrucao->SetEnabled(!vazio && semArquivo && !ModoConsulta());
  bool modifica = !vazio;
  if (modifica && ValorOuZero(ValorConfiguracao("aprovacao_pagamento")) != 0)
    modifica = !(ValorOuZero(d.FieldByName("NECESSITA_APROVACAO")->Value()) == 1 &&
                 d.FieldByName("SITUACAO_APROVACAO")->AsString() == "A");
  b_mod_Instrucao->SetEnabled(modifica);
}

// Fills the key, the owning title and the authorship of a new row. DATA_CRIACAO matters beyond
// display: Q_InstrucaoBeforeDelete uses it to decide which instruction was created last, so it
// takes the server's time and not the workstation's.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterInsert(TDataSet& d) {
  d.FieldByName("SEQUENCIAL_INSTRUCAO_RECEBER")
      ->SetValue(Variant(ProximoSequencial("vorta_fin.sq_instrucao_titulo")));
  d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetValue(Titulo()->FieldByName("CHAVE")->Value());
  d.FieldByName("USUARIO")->SetValue(Variant(CodigoUsuario()));
  d.FieldByName("USERNAME")->SetValue(Variant(UsuarioAtual()));
  d.FieldByName("DATA")->SetValue(Variant(DataHoraServidor()));
  d.FieldByName("DATA_CRIACAO")->SetValue(Variant(DataHoraServidor()));
}

// Last checks before an instruction is stored. They count on Recusa not returning, since each
// later step assumes the earlier ones passed. The dialog pointer may be null, so it is tested
// before its controls are used.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost(TDataSet& d) {
  TF_Titulo_Receber_Novo_Detalhe_Instrucao* dialogo = instrucao_;
  if (d.FieldByName("CODIGO_INSTRUCAO_COBRANCA")->IsNull())
    Recusa("É necessário informar uma instrução de cobrança! Por Favor verifique! .", mtError,
           dialogo && dialogo->DBEdit1->CanFocus() ? dialogo->DBEdit1 : nullptr);
  auto tipo = AbreQuery(kSqlTipoInstrucao, {{"codigo_instrucao_cobranca",
                                             d.FieldByName("CODIGO_INSTRUCAO_COBRANCA")->Value()}});
  if (!tipo->IsEmpty() && ValorOuZero(tipo->FieldByName("permissao")->Value()) == 0)
    Recusa("Operação não permitida! Usuário: " + Aspas(UsuarioAtual()) +
               ", não tem permissão na instrução de cobrança: " +
               Aspas(tipo->FieldByName("descricao")->AsString()) + ".  Por favor, verifique",
           mtInformation);
  // The message box alone would let the post go on; Abort is what stops it.
  if (!tipo->IsEmpty() && tipo->FieldByName("campo_modificacao")->AsString() == "I") {
    Application().MessageBox(
        "ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do "
        "programa específico para inclusão de instruções -> \"Cadastro de Instruções\"",
        ".:: Atenção ::.", MB_ICONWARNING);
    Abort();
  }
  d.FieldByName("OBSERVACAO_MOSTRAR")->SetValue(d.FieldByName("OBSERVACAO")->Value());
  if (!d.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->IsNull()) Recusa(kDevolucaoFinanceira, mtError);
  // Whether the complement is required depends on the dialog's state: it is demanded just when
  // DBEdit2 can take the focus and isn't read-only. A post made without the dialog skips this
  // check.
  if (dialogo && dialogo->DBEdit2->CanFocus() && !dialogo->DBEdit2->ReadOnly &&
      d.FieldByName("COMPLEMENTO")->AsString().empty())
    Recusa("É necessário preencher o complemento para esta instrução! Por Favor verifique! .",
           mtError);
}

// Instructions that update the title are undone last in, first out. With A created at 10:00 and B
// at 11:00, both with ATUALIZA_TITULO 1, deleting A is refused because the maximum is 11:00; once
// B is gone the maximum is 10:00 and A can go. Instructions without that flag skip the order
// check, but those tied to a financial return are still refused.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete(TDataSet& d) {
  auto atualiza = AbreQuery(
      kSqlAtualizaTitulo,
      {{"codigo_instrucao_cobranca", d.FieldByName("CODIGO_INSTRUCAO_COBRANCA")->Value()}});
  if (!atualiza->IsEmpty() && ValorOuZero(atualiza->Fields(0)->Value()) == 1) {
    auto ultima = AbreQuery(
        kSqlUltimaQueAtualiza,
        {{"SEQUENCIAL_TITULO_RECEBER", d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value()}});
    // A null maximum means no updating instruction was found, so there is no order to enforce.
    const Variant u = ultima->Fields(0)->Value();
    if (!u.IsNull() && u.AsFloat() != d.FieldByName("DATA_CRIACAO")->AsFloat())
      Recusa(
          "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo "
          "devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a "
          "primeira a ser excluída.",
          mtError);
  }
  if (!d.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->IsNull()) Recusa(kDevolucaoFinanceira, mtError);
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_instrucaoClick(TObject*) {
  PreparaTituloParaSatelite();
  // Set before the dialog is called, so that the title is reloaded when the dialog commits.
  instrucao_->OnCommit = [this](bool excluindo) { RecarregaTituloReceber(excluindo); };
  instrucao_->NovoRegistro(Q_Instrucao);
  // Read after the dialog call, so it sees the balance left by the new instruction. A balance of
  // zero marks the title as fully abated; this handler sets the flag but doesn't clear it.
  if (ValorOuZero(Titulo()->FieldByName("VALOR_ATUALIZADO")->Value()) == 0)
    gerou_abatimento_integral = 1;
  AplicaRegrasDescontoLocal();
  if (Titulo()->State() == dsBrowse) Titulo()->Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_mod_InstrucaoClick(TObject*) {
  if (Q_Instrucao->IsEmpty()) return;
  // The title is saved first, then put back in edit, so the dialog starts from stored data.
  if (Editando()) {
    Grava();
    Titulo()->Edit();
  }
  instrucao_->OnCommit = [this](bool excluindo) { RecarregaTituloReceber(excluindo); };
  instrucao_->AlteraRegistro(Q_Instrucao);
  if (Titulo()->State() == dsBrowse) Titulo()->Edit();
}

// Two separate permissions are needed: the employee's general right to delete instructions and the
// right to this particular instruction. The first test also refuses an empty result, which lets
// the second read its field without checking again.
void TF_Titulo_Receber_Novo_Detalhe::b_del_instrucaoClick(TObject*) {
  if (Q_Instrucao->IsEmpty()) return;
  auto q = AbreQuery(kSqlPermiteExcluir,
                     {{"CODIGO_INSTRUCAO_COBRANCA",
                       Q_Instrucao->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->Value()}});
  if (q->IsEmpty() || ValorOuZero(q->FieldByName("PERMITE_EXCLUIR_INSTRUCOES")->Value()) == 0)
    Recusa("Usuário não possui permissão para excluir a Instrução !", mtInformation);
  if (ValorOuZero(q->FieldByName("PERMISSAO")->Value()) == 0)
    Recusa("Operação não permitida! Usuário: " + Aspas(UsuarioAtual()) +
               ", não tem permissão na instrução de cobrança.  Por favor, verifique!",
           mtInformation);
  instrucao_->OnCommit = [this](bool excluindo) { RecarregaTituloReceber(excluindo); };
  instrucao_->ExcluiRegistro(Q_Instrucao);
  AplicaRegrasDescontoLocal();
  if (Titulo()->State() == dsBrowse) Titulo()->Edit();
}

// USUARIO holds the value of UsuarioAtual(), and the modify and delete handlers compare against
// that same value to tell whose comment it is. Storing another form of the user here would lock
// authors out of their own comments.
void TF_Titulo_Receber_Novo_Detalhe::Q_ComentarioAfterInsert(TDataSet& d) {
  d.FieldByName("ID_COMENTARIO_TITULO_RECEBER")
      ->SetValue(Variant(ProximoSequencial("VORTA_FIN.SQ_COMENTARIO_TITULO_RECEBER")));
  d.FieldByName("DATA_OCORRENCIA")->SetValue(Variant(Now()));
  d.FieldByName("USUARIO")->SetValue(Variant(UsuarioAtual()));
  d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetValue(Titulo()->FieldByName("CHAVE")->Value());
}

void TF_Titulo_Receber_Novo_Detalhe::Q_ObservacaoAfterInsert(TDataSet& d) {
  d.FieldByName("ID_TITULO_RECEBER_OBSERVACAO")
      ->SetValue(Variant(ProximoSequencial("vorta_fin.sq_titulo_receber_observacao")));
  d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetValue(Titulo()->FieldByName("CHAVE")->Value());
}

namespace {

// Tests the text and not the number, so a VALOR of 0 counts as filled in, while a DIA of 10 with a
// blank VALOR is incomplete.
bool ObservacaoIncompleta(TDataSet& d) {
  return d.FieldByName("DIA")->AsString().empty() || d.FieldByName("VALOR")->AsString().empty();
}

}  // namespace

// A half-filled row is dropped without a message instead of being refused.
void TF_Titulo_Receber_Novo_Detalhe::Q_ObservacaoAfterPost(TDataSet& d) {
  if (ObservacaoIncompleta(d)) d.Delete();
}

// The observations' cached rows written into the transaction that is open.
// Each row the grid stores without its day or value is gone already; the
// save drops any such row left before writing.
void TF_Titulo_Receber_Novo_Detalhe::GravaObservacoes() {
  // A row still being edited isn't in the cache yet and would miss ApplyUpdates, so it is posted
  // first.
  if (Q_Observacao->Editing()) Q_Observacao->Post();
  // The loop header has no step because Delete already brings the following row under the cursor.
  // With rows 1 and 2 both incomplete, deleting 1 lands on 2; a Next at that point would skip it.
  for (Q_Observacao->First(); !Q_Observacao->Eof();) {
    if (ObservacaoIncompleta(*Q_Observacao))
      Q_Observacao->Delete();
    else
      Q_Observacao->Next();
  }
  // In the title's save's transaction (B_GravaClick), or the wizard's for a
  // return's title; the cache is cleared once that is committed.
  Q_Observacao->ApplyUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_adicionaClick(TObject*) {
  // The new comment needs an open dataset, and the tab's change handler is called to open it if
  // the tab hasn't done so yet.
  if (!Q_Comentario->Active()) PageControl1Change(nullptr);
  F_Acompanhamento_Titulo_Receber->NovoRegistro(Q_Comentario);
}

// Only the comment's creator may change it; unlike deletion, no company parameter widens this.
void TF_Titulo_Receber_Novo_Detalhe::b_Mod_ComentarioClick(TObject*) {
  if (Q_Comentario->IsEmpty()) return;
  if (Q_Comentario->FieldByName("USUARIO")->AsString() != UsuarioAtual()) {
    Application().MessageBox(
        "Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!",
        "Mensagem do Sistema", MB_ICONWARNING);
    return;
  }
  F_Acompanhamento_Titulo_Receber->AlteraRegistro(Q_Comentario);
}

// Either of two rights is enough. With BO_PERMITE_USUARIO_EXCLUIR at 1, users may delete their own
// comments, listed or not. With BO_PERMITE_OUTROS_EXCLUIR at 1, a user listed for the title's
// company may delete anyone's. A company without a parameters row allows neither.
void TF_Titulo_Receber_Novo_Detalhe::b_Del_comentarioClick(TObject*) {
  if (Q_Comentario->IsEmpty()) return;
  auto q = AbreQuery(kSqlExclusaoComentario,
                     {{"CODIGO_EMPRESA", Titulo()->FieldByName("CODIGO_EMPRESA")->Value()},
                      {"USUARIO", Variant(UsuarioAtual())}});
  const bool proprio = Q_Comentario->FieldByName("USUARIO")->AsString() == UsuarioAtual();
  const bool permitido =
      !q->IsEmpty() &&
      ((ValorOuZero(q->FieldByName("BO_PERMITE_USUARIO_EXCLUIR")->Value()) == 1 && proprio) ||
       (ValorOuZero(q->FieldByName("BO_PERMITE_OUTROS_EXCLUIR")->Value()) == 1 &&
        q->FieldByName("USUARIO")->AsString() == UsuarioAtual()));
  if (!permitido) {
    Application().MessageBox(
        "Não foi possível excluir o comentário. Por favor, verifique os parametros de "
        "\"Crédito e Cobrança\" nos Parâmetros de Vendas!",
        "Mensagem do Sistema", MB_ICONWARNING);
    return;
  }
  F_Acompanhamento_Titulo_Receber->ExcluiRegistro(Q_Comentario, true);
}

}  // namespace vorta
