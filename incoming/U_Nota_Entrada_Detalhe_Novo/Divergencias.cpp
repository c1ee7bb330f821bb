// The conference tab's divergences and what the clerk does with them: the
// note's divergence list, the write-off of warnings (directly with a
// justification, or as a request to the approval workflow), reopening the
// divergences after the workflow answers, and the screen's lock while a
// request waits.
#include <string>

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Login_Confirmacao.h"
#include "incoming/ConferenciaNotaEntrada.h"
#include "incoming/RegrasDivergenciasNotaEntrada.h"
#include "incoming/RegrasFechamentoNotaEntrada.h"
#include "incoming/U_Consulta_Divergencia_Baixar.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

// With the divergence console, the rows taken into an occurrence are
// answered there and leave this list.
constexpr const char* kSqlDivergenciasNota = R"sql(
SELECT /*PRG #1754*/ D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO,
       D.ID_NOTA_ENTRADA_DIVERGENCIA,
       CASE WHEN N.SITUACAO IN ('F', 'C', 'R') THEN 'R' ELSE 'P' END SITUACAO,
       N.SITUACAO SITUACAO_NOTA
  FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA D, VORTA_MAT.NOTA_ENTRADA N
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
   AND (NVL(:CONSOLE, 0) = 0
        OR NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_OCORR_ITEM OI
                        WHERE OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA))
 ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA
)sql";

// Used only for whether a row exists: one divergence of type RF is enough to stop b_baixarClick
// when stock control version 2 is configured.
constexpr const char* kSqlDivergenciasRecepcao = R"sql(
SELECT D.SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA D WHERE N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA AND D.TIPO_DIVERGENCIA = 'RF' AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Rows taken into a purchase occurrence not resolved yet.
constexpr const char* kSqlDivergenciasCompra = R"sql(
SELECT /*PRG #1754*/ D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO,
       D.ID_NOTA_ENTRADA_DIVERGENCIA,
       CASE WHEN N.SITUACAO IN ('F', 'C', 'R') THEN 'R'
            WHEN OI.SITUACAO = 'A' THEN 'R' ELSE 'P' END SITUACAO,
       N.SITUACAO SITUACAO_NOTA, OC.ID_NOTA_ENTRADA_OCORRENCIA,
       CASE OC.SITUACAO WHEN 'A' THEN 'Aguardando Aprovação' WHEN 'R' THEN 'Resolvida'
                        ELSE 'Pendente' END SITUACAO_OCORRENCIA
  FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA D, VORTA_MAT.NOTA_ENTRADA N,
       VORTA_MAT.NOTA_ENTRADA_OCORR_ITEM OI, VORTA_MAT.NOTA_ENTRADA_OCORRENCIA OC
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
   AND OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA
   AND OC.ID_NOTA_ENTRADA_OCORRENCIA = OI.ID_NOTA_ENTRADA_OCORRENCIA
   AND NVL(OC.SITUACAO, 'P') <> 'R'
 ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA
)sql";

// The items of the note's resolved occurrences.
constexpr const char* kSqlItensOcorrencias = R"sql(
SELECT OC.ID_NOTA_ENTRADA_OCORRENCIA, D.DESCRICAO DESCRICAO_DIVERGENCIA,
       DECODE(OI.TIPO_DIVERGENCIA, 'NO', 'Nota Entrada x Ordem Compra', 'NF', 'Nota Entrada x Físico',
              OI.TIPO_DIVERGENCIA) DESCRICAO_TIPO_DIVERGENCIA,
       DECODE(OI.SITUACAO, 'N', 'Aguardando Aprovação', 'A', 'Aprovada', 'R', 'Reprovada',
              'Pendente') DESCRICAO_SITUACAO,
       K.DESCRICAO DESCRICAO_OCORRENCIA_COMPRAS, K.NECESSITA_JUSTIFICATIVA,
       K.NECESSITA_APROVACAO, K.OPERACAO, OI.JUSTIFICATIVA, OI.USUARIO_CRIACAO,
       OI.DATA_CRIACAO, OI.USUARIO_APROVACAO, OI.DATA_APROVACAO,
       'Resolvida' SITUACAO_OCORRENCIA
  FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA D, VORTA_MAT.NOTA_ENTRADA_OCORR_ITEM OI,
       VORTA_MAT.NOTA_ENTRADA_OCORRENCIA OC, VORTA_MAT.OCORRENCIAS_COMPRAS K
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA
   AND OC.ID_NOTA_ENTRADA_OCORRENCIA = OI.ID_NOTA_ENTRADA_OCORRENCIA
   AND K.ID_OCORRENCIAS_COMPRAS (+) = OI.ID_OCORRENCIAS_COMPRAS
   AND OC.SITUACAO = 'R'
 ORDER BY OC.ID_NOTA_ENTRADA_OCORRENCIA
)sql";

// SQL reads the old values for the whole SET list, so the situation is saved before it is
// replaced: a note at 'D' ends with SITUACAO_ANTERIOR 'D' and SITUACAO 'O'. Run on a note already
// at 'O', it would save 'O' as the previous one, so the two statements must alternate.
constexpr const char* kSqlEnviaAnalise = R"sql(
update VORTA_MAT.NOTA_ENTRADA set SITUACAO_ANTERIOR = SITUACAO, SITUACAO = 'O' where sequencial_nota_entrada = :id_nota_entrada
)sql";

// The exact reverse of the send: the saved situation comes back and the saved copy is emptied,
// which Oracle stores as null.
constexpr const char* kSqlDesfazEnvio = R"sql(
update VORTA_MAT.NOTA_ENTRADA set SITUACAO = SITUACAO_ANTERIOR, SITUACAO_ANTERIOR = '' where sequencial_nota_entrada = :id_nota_entrada
)sql";

// One divergence that has left 'P' is enough to block undoing the send. A null SITUACAO does not
// match, since a comparison with null is not true in SQL.
constexpr const char* kSqlDivergenciaResolvida = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :SequencialNotaEntrada AND SITUACAO <> 'P'
)sql";

// Mandatory divergences in red; the selected row white on dark blue.
void PintaDivergencia(TcxGridDBTableView* view, int linha, TcxCellStyle& estilo) {
  // Runs while the grid draws a cell, so a closed dataset or a row index outside the view is
  // ignored instead of being read.
  TDataSet* ds = view->DataController.DataSet();
  if (!ds || !ds->Active() || linha < 0 || linha >= view->RowCount()) return;
  // The row being drawn is seldom the current one. The cursor goes to it, the type is read, and
  // the cursor returns; without the return, drawing the grid would change the record the clerk is
  // on.
  const int antes = ds->RecNo();
  ds->SetRecNo(view->Rows(linha).RecNo);
  const Variant tipo = ds->FieldByName("TIPO")->Value();
  ds->SetRecNo(antes);
  EstiloDivergencia(tipo, linha == view->FocusedRowIndex(), estilo);
}

}  // namespace

// Wires the conference tab: the divergence list, the purchase-occurrence page and the resolved
// page. No query is opened here; the page change and the buttons do that.
void TF_Nota_Entrada_Detalhe_Novo::CriaAbaConferencia() {
  Q_Compra->SQL.SetText(kSqlDivergenciasNota);
  // The console setting is read at each opening, so callers pass only the note and a changed
  // parameter takes effect at the next reopening. With no parameter row the value is 0 and the
  // list shows every divergence.
  Q_Compra->BeforeOpen = [this](TDataSet&) {
    TQuery* parametros = lista_->Q_NotaEntradaParametro;
    const bool console =
        parametros->Active() && !parametros->IsEmpty() &&
        ValorOuZero(parametros->FieldByName("UTILIZA_CONSOLE_DIVERGENCIA")->Value()) == 1;
    Q_Compra->ParamByName("CONSOLE").SetValue(Variant(console ? 1 : 0));
  };
  Q_Divergencias->SQL.SetText(kSqlDivergenciasRecepcao);
  Q_PermissaoBaixarDivergencias->SQL.SetText(kSqlPermissaoBaixarDivergencias);
  qryWorkflow->SQL.SetText(kSqlWorkflowDivergenciasNotaEntrada);
  Q_DivergenciaCompra->SQL.SetText(kSqlDivergenciasCompra);
  Q_ItensOcorencias->SQL.SetText(kSqlItensOcorrencias);
  DS_Compra = FonteDe(this, "DS_Compra", Q_Compra);
  DS_DivergenciaCompra = FonteDe(this, "DS_DivergenciaCompra", Q_DivergenciaCompra);
  DS_ItensOcorencias = FonteDe(this, "DS_ItensOcorencias", Q_ItensOcorencias);

  view_Conferencia->DataController.SetDataSource(DS_Compra);
  pnlOcorrencia = Painel(this, "pnlOcorrencia", tbsDivergenciaCompra, alTop);
  txtIdOcorrencia = TextoDB(this, "txtIdOcorrencia", pnlOcorrencia, DS_DivergenciaCompra,
                            "ID_NOTA_ENTRADA_OCORRENCIA");
  RotuloDe(this, "lblIdOcorrencia", txtIdOcorrencia, "ID Ocorrência:");
  txtSituacaoOcorrencia = TextoDB(this, "txtSituacaoOcorrencia", pnlOcorrencia,
                                  DS_DivergenciaCompra, "SITUACAO_OCORRENCIA");
  // Has to exist before the loop below, which sets up this view and view_Conferencia together.
  cxGridDBTableView1 = Grade(this, "grdDivergenciaCompra", tbsDivergenciaCompra,
                             DS_DivergenciaCompra, nullptr, "cxGridDBTableView1");
  // Both queries return these four columns under the same names, so one loop can give the two
  // grids the same columns and colours. Renaming an alias in one statement would break its grid.
  for (TcxGridDBTableView* v :
       {static_cast<TcxGridDBTableView*>(view_Conferencia), cxGridDBTableView1}) {
    Coluna(v, "TIPO", "Tipo");
    Coluna(v, "OCORRENCIA", "Ocorrência");
    Coluna(v, "VALOR_A", "Valor A");
    Coluna(v, "VALOR_B", "Valor B");
    // The lambda captures nothing; the view being drawn arrives as an argument, so each grid
    // colours its own rows.
    v->OnCustomDrawCell = [](TcxGridDBTableView* view, int linha, TcxGridDBColumn*,
                             TcxCellStyle& estilo,
                             bool&) { PintaDivergencia(view, linha, estilo); };
  }
  view_ItensOcorencias = Grade(this, "grdItensOcorrencias", tbsDivergenciaResolvida,
                               DS_ItensOcorencias, nullptr, "view_ItensOcorencias");
  Coluna(view_ItensOcorencias, "DESCRICAO_OCORRENCIA_COMPRAS", "Ocorrência");
  Coluna(view_ItensOcorencias, "JUSTIFICATIVA", "Justificativa");
  Coluna(view_ItensOcorencias, "USUARIO_CRIACAO", "Usuário");
  Coluna(view_ItensOcorencias, "DATA_CRIACAO", "Data");
  Coluna(view_ItensOcorencias, "USUARIO_APROVACAO", "Usuário");
  Coluna(view_ItensOcorencias, "DATA_APROVACAO", "Data");
  Coluna(view_ItensOcorencias, "DESCRICAO_DIVERGENCIA", "Divergência");
  Coluna(view_ItensOcorencias, "DESCRICAO_TIPO_DIVERGENCIA", "Tipo");
  Coluna(view_ItensOcorencias, "DESCRICAO_SITUACAO", "Situação");
  pgcConferencia->OnChange = [this](TObject* s) { pgcConferenciaChange(s); };
}

// A closed or empty parameter query means the console is off, the same answer as a setting other
// than 1.
bool TF_Nota_Entrada_Detalhe_Novo::UtilizaConsoleDivergencia() {
  TQuery* p = lista_->Q_NotaEntradaParametro;
  return p->Active() && !p->IsEmpty() &&
         ValorOuZero(p->FieldByName("UTILIZA_CONSOLE_DIVERGENCIA")->Value()) == 1;
}

// Without the console the purchase and resolved pages are hidden, leaving the note's own list.
void TF_Nota_Entrada_Detalhe_Novo::TabSheetConferenciaShow(TObject*) {
  const bool console = UtilizaConsoleDivergencia();
  tbsDivergenciaCompra->TabVisible = console;
  tbsDivergenciaResolvida->TabVisible = console;
}

// Loads only the page being shown. The filter is reset first, so a restriction left by the
// purchase page does not carry over to the others.
void TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange(TObject*) {
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  TTabSheet* pagina = pgcConferencia->ActivePage();
  // The purchase page shows only what is still pending.
  if (Q_Compra->Active()) Q_Compra->SetFiltered(false);
  // Applies with or without the console. With it, the enabled state set here is decided again
  // further down from the purchase list.
  if (pagina == tbsDivergenciaCompra) {
    Q_Compra->SetFilter([](TDataSet& d) { return d.FieldByName("SITUACAO")->AsString() == "P"; });
    Q_Compra->SetFiltered(true);
    b_EnviarAnalise->SetEnabled(true);
  }
  // The remaining pages are fed by console data, so without it no query is reopened.
  if (!UtilizaConsoleDivergencia()) return;
  if (pagina == tbsDivergenciaNota) {
    // The filter function is removed before the reopening, so the note's list shows resolved rows
    // as well as pending ones.
    Q_Compra->SetFilter(nullptr);
    Reabre(Q_Compra, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  } else if (pagina == tbsDivergenciaCompra) {
    Reabre(Q_DivergenciaCompra, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    // With no purchase divergence there is nothing to send, so the button goes off.
    b_EnviarAnalise->SetEnabled(!Vazio(Q_DivergenciaCompra));
    // The caption is also the button's state: b_EnviarAnaliseClick compares it to choose between
    // sending and undoing. 'O' is the situation the send writes, so a note already sent offers the
    // undo. Changing the wording here means changing it there too.
    b_EnviarAnalise->Caption =
        !Vazio(Q_DivergenciaCompra) && Texto(Q_DivergenciaCompra, "SITUACAO_NOTA") == "O"
            ? "Desfazer Envio"
            : "Enviar para Análise";
  } else if (pagina == tbsDivergenciaResolvida) {
    Reabre(Q_ItensOcorencias, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  }
}

// Brings into the dataset what direct SQL has just written to the note. Edits not yet saved are
// discarded.
void TF_Nota_Entrada_Detalhe_Novo::AtualizaNotaAtual() {
  TQuery* n = Nota();
  // The key is taken before the close, since the record cannot be read after it and Locate needs
  // the value to return to the same note.
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // Bound controls stay still while the dataset closes, reopens and moves, so they do not follow
  // the records passed on the way.
  n->DisableControls();
  if (EmEdicao(n)) n->Cancel();
  n->Close();
  n->Open();
  n->Locate("SEQUENCIAL_NOTA_ENTRADA", nota);
  n->EnableControls();
}

// One button, two opposite actions, chosen by its caption. Both ask first, write the situation
// with direct SQL, reload the note and then lock or unlock the screen. Answering no aborts before
// anything is written.
void TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick(TObject*) {
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (b_EnviarAnalise->Caption == "Enviar para Análise") {
    if (MessageDlg("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?",
                   mtConfirmation, mbYesNo) != mrYes)
      Abort();
    ExecutaSQL(kSqlEnviaAnalise, {{"id_nota_entrada", nota}});
    b_EnviarAnalise->Caption = "Desfazer Envio";
    // The reload comes before the lock, so the screen is set up on the note as stored, with
    // situation 'O'.
    AtualizaNotaAtual();
    habilitaTela(false);
    ativaDesativaTela(false);
  } else {
    if (MessageDlg("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para "
                   "Análise?",
                   mtConfirmation, mbYesNo) != mrYes)
      Abort();
    // Checked after the confirmation and before the update: once the console has dealt with a
    // divergence, its resolution has to be undone there first.
    if (!AbreQuery(kSqlDivergenciaResolvida, {{"SequencialNotaEntrada", nota}})->IsEmpty())
      Recusa(
          "É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de Desfazer o Envio!");
    ExecutaSQL(kSqlDesfazEnvio, {{"id_nota_entrada", nota}});
    b_EnviarAnalise->Caption = "Enviar para Análise";
    AtualizaNotaAtual();
    // Undoing the send opens the screen again, the mirror of the two calls with false above.
    habilitaTela(true);
    ativaDesativaTela(true);
  }
  // The "&" matters: verificaWorkflow compares this caption with "&Fechar Nota" to decide whether
  // the note can still be closed.
  b_conferir_nota->Caption = "&Fechar Nota";
  FecharNota1->Caption = "Fechar Nota";
}

// The variant for a direct write-off, passing false; verificaAdvertencia passes true before it
// asks for approval.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertenciaObrigatoria() {
  RecusaDivergenciasObrigatorias(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), false);
}

// Mandatory divergences are refused before any request is made. The save is handed over as a
// callback, so the approval request decides when the note is written.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertencia() {
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  RecusaDivergenciasObrigatorias(nota, true);
  SolicitaAprovacaoDivergencias(*Nota(), [this] { Grava(); });
}

// Writes off warnings in a fixed order: physical-receipt divergences are refused, the user
// confirms, and the company's setting then chooses between a workflow request and a direct
// write-off. The webhook marker starts at "N" because WebhookReclassificacaoNotaEntrada posts only
// on "S".
void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick(TObject*) {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant empresa = n->FieldByName("CODIGO_EMPRESA")->Value();
  // 1.
  EnviaWebHooks = "N";
  // 2.
  Reabre(Q_Divergencias, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  // Both conditions are needed: with another stock control version, reception divergences do not
  // stop the write-off.
  if (!Vazio(Q_Divergencias) && ValorOuZero(configuracao_.Valor("VERSAO_CONTROLE_ESTOQUE")) == 2)
    Recusa("Não é possível baixar divergências do tipo Recepção Física.");
  // 3. A listed user of the company confirms with their own password.
  ConfirmaUsuarioBaixaDivergencias(empresa);
  // 4.
  if (FormaBaixarDivergenciasNotaEntrada(empresa) != 0) {
    // The request changes what the clerk may do, so the workflow state is read again straight
    // after it. The direct write-off below is not reached on this path.
    verificaAdvertencia();
    verificaWorkflow();
    return;
  }
  // 5.
  verificaAdvertenciaObrigatoria();
  // The save goes in as a callback, so the write-off and the note's own save happen in the order
  // that routine sets.
  BaixaDivergenciasNaNota(*n, EnviaWebHooks, Tipo_Operacao, [this] { Grava(); });
  const std::string situacao = Texto(n, "SITUACAO");
  // F, C and R are the situations the divergence list reports as resolved; in any other the screen
  // stays open for editing.
  ativaDesativaTela(situacao != "F" && situacao != "C" && situacao != "R");
}

// Validates the divergences again and then redraws the lock, since the answer may have changed
// which buttons apply.
void TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick(TObject*) {
  ValidaDivergenciasNotaEntrada(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  verificaWorkflow();
}

// Sets the screen to the state of the approval request. Without a workflow it hides the reopen
// controls; with one, an existing request not yet approved locks the screen, and the absence of a
// request unlocks it.
void TF_Nota_Entrada_Detalhe_Novo::verificaWorkflow() {
  TQuery* n = Nota();
  // With no note loaded there is no company to look up, so the controls stay as they are.
  if (!n->Active() || n->IsEmpty()) return;
  // 1, 2.
  if (FormaBaixarDivergenciasNotaEntrada(n->FieldByName("CODIGO_EMPRESA")->Value()) == 0) {
    // Companies that write off directly have nothing to reopen, so the button is both disabled and
    // hidden and the ordinary panel takes the place of the workflow one.
    b_reabrir->SetEnabled(false);
    b_reabrir->SetVisible(false);
    btnProtocolo->Left = 510;
    ReabrirDivergncias1->Enabled = false;
    Panel36->SetVisible(true);
    pnlWorkflow->SetVisible(false);
    return;
  }
  // 3.
  btnProtocolo->Left = 646;
  b_reabrir->SetVisible(true);
  Panel36->SetVisible(false);
  pnlWorkflow->SetVisible(true);
  Reabre(qryWorkflow,
         {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  // 4.
  if (b_conferir_nota->Caption != "&Fechar Nota") {
    // A caption other than "&Fechar Nota" means closing is not the action on offer, so reopening
    // divergences is not offered either and the lock is left alone.
    b_reabrir->SetEnabled(false);
    return;
  }
  // 5.
  if (!Vazio(qryWorkflow)) {
    // The first row speaks for the request, so the order of the workflow query decides which
    // answer counts. "Aprovado" leaves the buttons untouched; any other situation locks the
    // screen.
    qryWorkflow->First();
    if (Texto(qryWorkflow, "SITUACAO") == "Aprovado") return;
    FecharNota1->Enabled = false;
    BaixarDivergncias1->Enabled = false;
    ReabrirDivergncias1->Enabled = true;
    TravaParaWorkflow(true);
    return;
  }
  // The menu item copies the button's state before the unlock below, which enables buttons in
  // bulk.
  FecharNota1->Enabled = b_conferir_nota->Enabled();
  BaixarDivergncias1->Enabled = true;
  ReabrirDivergncias1->Enabled = false;
  TravaParaWorkflow(false);
}

// Goes through all the form's components and handles each by its type, so a control added later is
// covered without being listed. A component matching none of the types is left alone.
void TF_Nota_Entrada_Detalhe_Novo::TravaParaWorkflow(bool trava) {
  TQuery* n = Nota();
  // Read once before the loop: supplier and date fields may be edited only while the note is being
  // created.
  const bool inserindo = n->State() == dsInsert;
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    if (auto* b = dynamic_cast<TcxButton*>(c)) {
      // Locked, only b_reabrir works; unlocked, every button of this type works except b_reabrir.
      // The two states are exact opposites, so no earlier state has to be remembered.
      b->SetEnabled(trava ? b == b_reabrir : b != b_reabrir);
    } else if (auto* s = dynamic_cast<TSpeedButton*>(c)) {
      // While locked, only these three speed buttons remain usable. Unlocking does not set speed
      // buttons at all.
      if (trava) s->SetEnabled(s == B_Novo || s == B_Grava || s == B_Sair);
    } else if (auto* e = dynamic_cast<TDBEdit*>(c)) {
      if (trava) {
        e->SetEnabled(false);
        e->Color = clMenu;
        continue;
      }
      const std::string campo = e->DataField();
      if (campo == "NOTA_ENTRADA" || campo == "DOCUMENTO" || campo == "NUMERO_COMPLEMENTO" ||
          campo == "ID_PROPRIEDADE_RURAL" || campo == "ESPECIE" || campo == "SERIE") {
        // These fields stay disabled after the unlock, but get the normal background so that they
        // do not look locked by the workflow.
        e->SetEnabled(false);
        e->Color = clWindow;
      } else if (campo == "CODIGO_EMPRESA" || campo == "SEQUENCIAL_CATEGORIA_ENTRADA" ||
                 campo == "FRETE" || campo == "CODIGO_INDICE" || campo == "SUBSTITUICAO_ICMS") {
      } else if (campo == "CGC_FORNECEDOR" || campo == "CODIGO_FORNECEDOR") {
        // On an existing note the supplier fields keep the state they had; unlocking does not open
        // them.
        if (inserindo) e->SetEnabled(true);
      } else {
        e->SetEnabled(true);
        e->Color = clWindow;
      }
    } else if (auto* d = dynamic_cast<TDBTextEdit<TCustomEdit>*>(c)) {
      // The entry and issue dates can change only on a new note.
      const bool data = d->DataField() == "DATA_ENTRADA" || d->DataField() == "DATA_EMISSAO";
      // Locking disables them all. On unlocking an existing note, DATA_ENTRADA stays disabled and
      // grey while other fields of this type open; on a new note the dates open too.
      d->SetEnabled(!trava && (!data || inserindo));
      d->Color = d->Enabled() ? clWindow : clMenu;
    } else if (auto* m = dynamic_cast<TDBMemo*>(c)) {
      m->SetEnabled(!trava);
    } else if (auto* r = dynamic_cast<TcxDBRadioGroup*>(c)) {
      r->SetEnabled(!trava);
    } else if (auto* l = dynamic_cast<TDBLookupComboBox*>(c)) {
      l->SetEnabled(!trava);
    } else if (auto* cb = dynamic_cast<TComboBox*>(c)) {
      cb->SetEnabled(!trava);
    } else if (auto* ed = dynamic_cast<TEdit*>(c)) {
      ed->SetEnabled(!trava);
    }
  }
  if (!trava) {
    const std::string situacao = Texto(n, "SITUACAO");
    // The loop has just enabled the buttons in bulk, so this one is switched off again where a
    // write-off does not apply. It is left alone only for situation D, or for V once the note is
    // no longer being inserted.
    if ((inserindo && situacao == "V") || (situacao != "D" && situacao != "V"))
      b_baixar->SetEnabled(false);
    // Comes last, after the loop has changed the controls, so the access key is shown according to
    // the final state.
    ExibeChaveAcesso();
  }
}

}  // namespace vorta
