// The CT-e page and the trip page: their lists and grids, the console's
// entry methods for them, and the selection of CT-e under key 1.
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/dialogs/U_eDocObservacao.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// The closed CT-e the caller listed under key 15. A CT-e may be sent or
// resolved (ticked at first) while typed or in processing, unless its
// category is a manual conhecimento.
const char* const kCte = R"sql(
SELECT CASE WHEN C.SITUACAO IN ('P', 'D') AND NVL(CAT.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END
         SEL,
       C.ID_CTE, C.MODELO_DOCUMENTO_FISCAL MODELO, C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO,
       C.SITUACAO, SUBSTR(VORTA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) SITUACAO_NOTA,
       VORTA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO) MODO,
       DECODE(C.TIPO_CTE, 0, 'Normal', 1, 'Complemento de Valores', 2, 'Anulação de Valores',
              3, 'Substitutivo') DESCRICAO_TIPO_CTE,
       (SELECT S.NUMERO_AVERBACAO FROM VORTA_FIS.CTE_SEGURO S
         WHERE S.ID_CTE_SEGURO = (SELECT MIN(S2.ID_CTE_SEGURO) FROM VORTA_FIS.CTE_SEGURO S2
                                   WHERE S2.ID_CTE = C.ID_CTE AND S2.RESPONSAVEL_SEGURO = 4))
         NUMERO_AVERBACAO,
       (SELECT DECODE(S.SITUACAO_AVERBACAO, 'A', 'Aut', 'P', 'Proc', 'C', 'Canc')
          FROM VORTA_FIS.CTE_SEGURO S
         WHERE S.ID_CTE_SEGURO = (SELECT MIN(S2.ID_CTE_SEGURO) FROM VORTA_FIS.CTE_SEGURO S2
                                   WHERE S2.ID_CTE = C.ID_CTE AND S2.RESPONSAVEL_SEGURO = 4))
         SITUACAO_AVERBACAO,
       DEST.CODIGO_ENTIDADE CODIGO_DESTINATARIO, DEST.NOME NOME_DESTINATARIO, C.DATA_EMISSAO,
       C.VALOR_TOTAL_CARGA, C.VALOR_PRESTACAO_SERVICO_TOTAL,
       C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_PREST_SERVICO_TOTAL, C.USUARIO_CRIACAO,
       C.CHAVE_ACESSO, C.CODIGO_EMPRESA, VORTA.SO_NUMERO(E.CGC) CNPJ, E.RAZAO_SOCIAL NOME,
       NVL(CAT.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL, C.NUMERO_PROTOCOLO, C.FORMA_EMISSAO,
       C.ID_CTE ID_NOTA_FISCAL
  FROM VORTA_FIS.CTE C, VORTA_FIS.CATEGORIA_CTE CAT, VORTA_VEN.ENTIDADE DEST,
       VORTA_FIS.EMPRESA E
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 15)
   AND NVL(C.FECHADO, 0) = 1
   AND CAT.ID_CATEGORIA_CTE (+) = C.ID_CATEGORIA_CTE
   AND DEST.ID_ENTIDADE (+) = C.DESTINATARIO_ID_ENTIDADE
   AND E.CODIGO_EMPRESA (+) = C.CODIGO_EMPRESA
 ORDER BY C.NUMERO_DOCUMENTO
)sql";

// The closed CT-e of the trips under key 14: those made from the trip's
// orders and those linked to the trip itself.
const char* const kViagem = R"sql(
SELECT CASE WHEN C.SITUACAO IN ('P', 'D') AND NVL(CAT.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END
         SEL,
       C.ID_CTE, C.MODELO_DOCUMENTO_FISCAL MODELO, C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO,
       T.ID_CTE_VIAGEM, C.SITUACAO,
       SUBSTR(VORTA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) SITUACAO_NOTA,
       VORTA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO) MODO, CAT.DESCRICAO CATEGORIA,
       (SELECT S.NUMERO_AVERBACAO FROM VORTA_FIS.CTE_SEGURO S
         WHERE S.ID_CTE_SEGURO = (SELECT MIN(S2.ID_CTE_SEGURO) FROM VORTA_FIS.CTE_SEGURO S2
                                   WHERE S2.ID_CTE = C.ID_CTE AND S2.RESPONSAVEL_SEGURO = 4))
         NUMERO_AVERBACAO,
       (SELECT DECODE(S.SITUACAO_AVERBACAO, 'A', 'Aut', 'P', 'Proc', 'C', 'Canc')
          FROM VORTA_FIS.CTE_SEGURO S
         WHERE S.ID_CTE_SEGURO = (SELECT MIN(S2.ID_CTE_SEGURO) FROM VORTA_FIS.CTE_SEGURO S2
                                   WHERE S2.ID_CTE = C.ID_CTE AND S2.RESPONSAVEL_SEGURO = 4))
         SITUACAO_AVERBACAO,
       DEST.CODIGO_ENTIDADE CODIGO_DESTINATARIO, DEST.NOME NOME_DESTINATARIO, C.DATA_EMISSAO,
       C.VALOR_TOTAL_CARGA, C.VALOR_PRESTACAO_SERVICO_TOTAL, C.USUARIO_CRIACAO, C.CHAVE_ACESSO,
       C.CODIGO_EMPRESA, VORTA.SO_NUMERO(E.CGC) CNPJ, NVL(CAT.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,
       C.FORMA_EMISSAO, C.ID_CTE ID_NOTA_FISCAL
  FROM (SELECT VP.ID_CTE_VIAGEM, CP.ID_CTE
          FROM VORTA_FIS.CTE_VIAGEM_PEDIDO VP, VORTA_FIS.CTE CP
         WHERE CP.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO
           AND VP.ID_CTE_VIAGEM IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI
                                     WHERE CI.CHAVE = 14)
        UNION
        SELECT V.ID_CTE_VIAGEM, V.ID_CTE
          FROM VORTA_FIS.CTE_VIAGEM V
         WHERE V.ID_CTE IS NOT NULL
           AND V.ID_CTE_VIAGEM IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI
                                    WHERE CI.CHAVE = 14)) T,
       VORTA_FIS.CTE C, VORTA_FIS.CATEGORIA_CTE CAT, VORTA_VEN.ENTIDADE DEST,
       VORTA_FIS.EMPRESA E
 WHERE C.ID_CTE = T.ID_CTE
   AND NVL(C.FECHADO, 0) = 1
   AND CAT.ID_CATEGORIA_CTE (+) = C.ID_CATEGORIA_CTE
   AND DEST.ID_ENTIDADE (+) = C.DESTINATARIO_ID_ENTIDADE
   AND E.CODIGO_EMPRESA (+) = C.CODIGO_EMPRESA
 ORDER BY C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO
)sql";

// The closed CT-e of a shipment's trips, beside its notes on the romaneio
// console: those made from trip orders that carry the shipment's notes, and
// those of the trips the shipment travels on (their orders' CT-e and the
// trip's own).
const char* const kViagemCteNfe = R"sql(
SELECT CASE WHEN C.SITUACAO IN ('P', 'D') AND NVL(CAT.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END
         SEL,
       C.ID_CTE, C.MODELO_DOCUMENTO_FISCAL MODELO, C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO,
       T.ID_CTE_VIAGEM, C.SITUACAO,
       SUBSTR(VORTA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) SITUACAO_NOTA,
       VORTA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO) MODO, CAT.DESCRICAO CATEGORIA,
       (SELECT S.NUMERO_AVERBACAO FROM VORTA_FIS.CTE_SEGURO S
         WHERE S.ID_CTE_SEGURO = (SELECT MIN(S2.ID_CTE_SEGURO) FROM VORTA_FIS.CTE_SEGURO S2
                                   WHERE S2.ID_CTE = C.ID_CTE AND S2.RESPONSAVEL_SEGURO = 4))
         NUMERO_AVERBACAO,
       (SELECT DECODE(S.SITUACAO_AVERBACAO, 'A', 'Aut', 'P', 'Proc', 'C', 'Canc')
          FROM VORTA_FIS.CTE_SEGURO S
         WHERE S.ID_CTE_SEGURO = (SELECT MIN(S2.ID_CTE_SEGURO) FROM VORTA_FIS.CTE_SEGURO S2
                                   WHERE S2.ID_CTE = C.ID_CTE AND S2.RESPONSAVEL_SEGURO = 4))
         SITUACAO_AVERBACAO,
       DEST.CODIGO_ENTIDADE CODIGO_DESTINATARIO, DEST.NOME NOME_DESTINATARIO, C.DATA_EMISSAO,
       C.VALOR_TOTAL_CARGA, C.VALOR_PRESTACAO_SERVICO_TOTAL, C.USUARIO_CRIACAO, C.CHAVE_ACESSO,
       C.CODIGO_EMPRESA, VORTA.SO_NUMERO(E.CGC) CNPJ, NVL(CAT.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,
       C.FORMA_EMISSAO, C.ID_CTE ID_NOTA_FISCAL
  FROM (SELECT VP.ID_CTE_VIAGEM, CP.ID_CTE
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIS.CTE_VIAGEM_PEDIDO VP, VORTA_FIS.CTE CP
         WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
           AND VP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
           AND CP.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO
        UNION
        SELECT VP.ID_CTE_VIAGEM, CP.ID_CTE
          FROM VORTA_FIS.CTE_VIAGEM V, VORTA_FIS.CTE_VIAGEM_PEDIDO VP, VORTA_FIS.CTE CP
         WHERE V.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
           AND VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM
           AND CP.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO
        UNION
        SELECT V.ID_CTE_VIAGEM, V.ID_CTE
          FROM VORTA_FIS.CTE_VIAGEM V
         WHERE V.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
           AND V.ID_CTE IS NOT NULL) T,
       VORTA_FIS.CTE C, VORTA_FIS.CATEGORIA_CTE CAT, VORTA_VEN.ENTIDADE DEST,
       VORTA_FIS.EMPRESA E
 WHERE C.ID_CTE = T.ID_CTE
   AND NVL(C.FECHADO, 0) = 1
   AND CAT.ID_CATEGORIA_CTE (+) = C.ID_CATEGORIA_CTE
   AND DEST.ID_ENTIDADE (+) = C.DESTINATARIO_ID_ENTIDADE
   AND E.CODIGO_EMPRESA (+) = C.CODIGO_EMPRESA
 ORDER BY C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO
)sql";

// The first trip with a CT-e that a shipment travels on, found as the list
// above finds its CT-e.
const char* const kViagemRomaneio = R"sql(
SELECT MIN(T.ID_CTE_VIAGEM) ID_CTE_VIAGEM
  FROM (SELECT VP.ID_CTE_VIAGEM
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIS.CTE_VIAGEM_PEDIDO VP, VORTA_FIS.CTE CP
         WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
           AND VP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
           AND CP.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO
        UNION
        SELECT VP.ID_CTE_VIAGEM
          FROM VORTA_FIS.CTE_VIAGEM V, VORTA_FIS.CTE_VIAGEM_PEDIDO VP, VORTA_FIS.CTE CP
         WHERE V.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
           AND VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM
           AND CP.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO
        UNION
        SELECT V.ID_CTE_VIAGEM
          FROM VORTA_FIS.CTE_VIAGEM V
         WHERE V.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
           AND V.ID_CTE IS NOT NULL) T
)sql";

// The selection: the CT-e under key 1 with what the operations read, in the
// lists' order of numbers.
const char* const kCTeSelecionado = R"sql(
SELECT C.ID_CTE, C.SERIE, C.ESPECIE, C.NUMERO_DOCUMENTO, C.SITUACAO, C.CHAVE_ACESSO,
       SUBSTR(VORTA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) SITUACAO_NOTA,
       VORTA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO) MODO,
       C.REMETENTE_ID_ENTIDADE, REM.NOME REMETENTE_RAZAO_SOCIAL,
       C.EXPEDIDOR_ID_ENTIDADE, EXP.NOME EXPEDIDOR_RAZAO_SOCIAL,
       C.RECEBEDOR_ID_ENTIDADE, REC.NOME RECEBEDOR_RAZAO_SOCIAL,
       C.DESTINATARIO_ID_ENTIDADE, DEST.NOME DESTINATARIO_RAZAO_SOCIAL,
       C.TOMADOR_ID_ENTIDADE, TOM.NOME TOMADOR_RAZAO_SOCIAL, C.FORMA_EMISSAO, C.TOMADOR_PAPEL,
       E.RAZAO_SOCIAL NOME_EMPRESA, E.CIDADE || ' - ' || E.UF CIDADE_EMPRESA,
       DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE, 2, C.RECEBEDOR_ID_ENTIDADE,
              3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE) ID_ENTIDADE_EMAIL,
       C.CODIGO_EMPRESA, NVL(C.FECHADO, 0) FECHADO, NVL(CAT.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,
       NVL(CAT.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) DOCUMENTO_EMITIDO_FORA_SISTEMA,
       0 CTE_IMPORTADO_TERCEIRO, C.ID_CTE_VIAGEM_PEDIDO
  FROM VORTA_FIS.CTE C, VORTA_FIS.CATEGORIA_CTE CAT, VORTA_FIS.EMPRESA E,
       VORTA_VEN.ENTIDADE REM, VORTA_VEN.ENTIDADE EXP, VORTA_VEN.ENTIDADE REC,
       VORTA_VEN.ENTIDADE DEST, VORTA_VEN.ENTIDADE TOM
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND CAT.ID_CATEGORIA_CTE (+) = C.ID_CATEGORIA_CTE
   AND E.CODIGO_EMPRESA (+) = C.CODIGO_EMPRESA
   AND REM.ID_ENTIDADE (+) = C.REMETENTE_ID_ENTIDADE
   AND EXP.ID_ENTIDADE (+) = C.EXPEDIDOR_ID_ENTIDADE
   AND REC.ID_ENTIDADE (+) = C.RECEBEDOR_ID_ENTIDADE
   AND DEST.ID_ENTIDADE (+) = C.DESTINATARIO_ID_ENTIDADE
   AND TOM.ID_ENTIDADE (+) = C.TOMADOR_ID_ENTIDADE
 ORDER BY C.NUMERO_DOCUMENTO, C.ID_CTE
)sql";

// The pending CT-e of one company: closed, and still in 'D' or 'P'. GerenciaCTePendentes copies
// the ids to key 15, from which kCte then lists them.
const char* const kCTePendentes = R"sql(
SELECT C.ID_CTE
  FROM VORTA_FIS.CTE C
 WHERE C.CODIGO_EMPRESA = :EMPRESA
   AND NVL(C.FECHADO, 0) = 1
   AND C.SITUACAO IN ('D', 'P')
 ORDER BY C.ID_CTE
)sql";

// The console f owns the query, so nothing here frees it. It comes back closed; abrirLista or
// selecionarCTe opens it once key 1, 14 or 15 is filled.
TQuery* Lista(TF_eDoc& f, const char* nome, const char* sql) {
  TQuery* q = make<TQuery>(&f, nome);
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(sql);
  return q;
}

// The column's name is the view's name plus the field, such as cxGridDBTViagemMODELO, so a field
// should be listed once per view. Editing is off: the data columns are for reading.
void Coluna(TcxGridDBTableView* view, const std::string& campo, const std::string& titulo) {
  TcxGridDBColumn* c = view->CreateColumn(view->Name() + campo);
  c->DataBinding.FieldName = campo;
  c->Caption = titulo;
  c->Options.Editing = false;
}

using Colunas = std::vector<std::pair<const char*, const char*>>;

// Builds one page's grid and hands grid and view back through the last two references. The tick
// column is created before the listed ones and is the one column whose editing is not switched
// off; its change calls marcou, which the handler keeps as a copy so that it outlives this call.
// The names in colunas have to be fields of the query behind fonte.
void Grade(TF_eDoc& f, TTabSheet* pagina, const char* nomeGrid, const char* nomeView,
           TDataSource* fonte, const Colunas& colunas, const std::function<void()>& marcou,
           TcxGrid*& grid, TcxGridDBTableView*& view) {
  grid = make<TcxGrid>(&f, nomeGrid, pagina);
  grid->Align = alClient;
  view = make<TcxGridDBTableView>(&f, nomeView);
  view->DataController.SetDataSource(fonte);
  grid->AddLevel(view);
  TcxGridDBColumn* sel = view->CreateColumn(std::string(nomeView) + "SEL");
  sel->DataBinding.FieldName = "SEL";
  sel->Properties.CheckBox = true;
  sel->Caption = "";
  sel->Properties.OnChange = [marcou](TObject*) { marcou(); };
  for (auto [campo, titulo] : colunas) Coluna(view, campo, titulo);
}

}  // namespace

// Builds the queries first, then their data sources, then the grids bound to them, and at the end
// hands the console the same pointers. The console owns the controls; this object keeps plain
// pointers. The handlers capture this, so the object has to live as long as the console can fire
// them.
TCTeTransmissao::TCTeTransmissao(TF_eDoc& console) : TX2(console), c_(console) {
  Q_Cte = Lista(c_, "Q_Cte", kCte);
  Q_Viagem = Lista(c_, "Q_Viagem", kViagem);
  Q_CTeSelecionado = Lista(c_, "Q_CTeSelecionado", kCTeSelecionado);
  // The tick column is the person's, never written back.
  for (TQuery* q : {Q_Cte, Q_Viagem}) {
    // Cached updates let Post succeed on a joined query without touching the tables.
    // habilitarBotoesSelecao and remarcarSelecaoCTe depend on it when they post a tick.
    q->CachedUpdates = true;
    q->SetFieldType("SEL", ftFloat);
  }
  DS_Cte = FonteDe(&c_, "DS_Cte", Q_Cte);
  DS_Viagem = FonteDe(&c_, "DS_Viagem", Q_Viagem);
  Grade(
      c_, c_.TabSheetCTe, "cxGridCTeAvulso", "cxGridDBTCTeAvulso", DS_Cte,
      {{"MODELO", "Mod"},
       {"ESPECIE", "Esp"},
       {"SERIE", "Série"},
       {"NUMERO_DOCUMENTO", "Documento"},
       {"SITUACAO_NOTA", "Situação"},
       {"MODO", "Modo"},
       {"DESCRICAO_TIPO_CTE", "Tipo Cte"},
       {"NUMERO_AVERBACAO", "Averbação"},
       {"SITUACAO_AVERBACAO", "Sit"},
       {"CODIGO_DESTINATARIO", "Destinatário"},
       {"NOME_DESTINATARIO", "Razão Social"},
       {"DATA_EMISSAO", "Emissão"},
       {"VALOR_PRESTACAO_SERVICO_TOTAL", "Valor Total"},
       {"USUARIO_CRIACAO", "Usuário Criação"},
       {"CHAVE_ACESSO", "Chave Acesso"}},
      [this] { habilitarBotoesSelecao(); }, cxGridCTeAvulso, cxGridDBTCTeAvulso);
  // ID_CTE_VIAGEM and CATEGORIA exist in the trip queries and not in kCte. habilitaEdoc_Nfe_Cte
  // later swaps this query's SQL for kViagemCteNfe under the same grid, so a column added here
  // needs its field in both kViagem and kViagemCteNfe.
  Grade(
      c_, c_.TabSheetViagem, "cxGridViagem", "cxGridDBTViagem", DS_Viagem,
      {{"MODELO", "Mod"},
       {"ESPECIE", "Esp"},
       {"SERIE", "Série"},
       {"NUMERO_DOCUMENTO", "Documento"},
       {"ID_CTE_VIAGEM", "Viagem"},
       {"SITUACAO_NOTA", "Situação"},
       {"MODO", "Modo"},
       {"CATEGORIA", "Cat"},
       {"NUMERO_AVERBACAO", "Averbação"},
       {"SITUACAO_AVERBACAO", "Sit"},
       {"CODIGO_DESTINATARIO", "Destinatário"},
       {"NOME_DESTINATARIO", "Razão Social"},
       {"DATA_EMISSAO", "Emissão"},
       {"VALOR_PRESTACAO_SERVICO_TOTAL", "Valor Total"},
       {"USUARIO_CRIACAO", "Usuário Criação"},
       {"CHAVE_ACESSO", "Chave Acesso"}},
      [this] { habilitarBotoesSelecao(); }, cxGridViagem, cxGridDBTViagem);
  btnDesfazerFaturamentoCTe = make<TButton>(&c_, "btnDesfazerFaturamentoCTe", c_.TabSheetViagem);
  btnDesfazerFaturamentoCTe->Caption = "Desfazer Manifestação";
  btnDesfazerFaturamentoCTe->OnClick = [this](TObject* s) { btnDesfazerFaturamentoCTeClick(s); };
  btnObservacoesViagem = make<TButton>(&c_, "btnObservacoesViagem", c_.TabSheetViagem);
  btnObservacoesViagem->Caption = "Observações";
  btnObservacoesViagem->OnClick = [this](TObject* s) { btnObservacoesViagemClick(s); };
  btnAverbarSeguro = make<TButton>(&c_, "btnAverbarSeguro", c_.TabSheetViagem);
  btnAverbarSeguroManual = make<TButton>(&c_, "btnAverbarSeguroManual", c_.TabSheetCTe);
  for (TButton* b : {btnAverbarSeguro, btnAverbarSeguroManual}) {
    b->Caption = "Averbar Seguro";
    b->OnClick = [this](TObject* s) { btnAverbarSeguroClick(s); };
  }
  // The trip followed in the grid brings its MDF-e to the MDF-e page.
  Q_Viagem->AfterScroll = [this](TDataSet&) { c_.Q_ViagemAfterScroll(); };
  // The shipment reached among the romaneio's notes brings its trip's CT-e.
  c_.Q_Romaneio->AfterScroll = [this](TDataSet&) { c_.Q_RomaneioAfterScroll(); };
  criaDacte();
  criaCartaFrete();
  // The console gets the same objects, not copies, so a list reopened here is reopened for its
  // methods too.
  c_.Q_Cte = Q_Cte;
  c_.Q_Viagem = Q_Viagem;
  c_.cxGridDBTCTeAvulso = cxGridDBTCTeAvulso;
  c_.cxGridDBTViagem = cxGridDBTViagem;
}

// Any page other than the trip page gives Q_Cte, even when the CT-e page is not the one in front.
// gradeAtiva makes the same test and has to stay in step: the record numbers of its view index the
// rows of this list.
TQuery* TCTeTransmissao::listaAtiva() {
  return c_.PageControl1->ActivePage() == c_.TabSheetViagem ? Q_Viagem : Q_Cte;
}

TcxGridDBTableView* TCTeTransmissao::gradeAtiva() {
  return c_.PageControl1->ActivePage() == c_.TabSheetViagem ? cxGridDBTViagem : cxGridDBTCTeAvulso;
}

// Closing and opening reruns the query, so ticks made by hand are lost and SEL is again what the
// SQL computes; remarcarSelecaoCTe puts a selection back after that. The formats are set after the
// open, on the fields of the new result. VALOR_PREST_SERVICO_TOTAL is selected by kCte and not by
// the trip queries, hence the test.
void TCTeTransmissao::abrirLista(TQuery* lista) {
  lista->Close();
  lista->Open();
  for (const char* campo : {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL"})
    lista->FieldByName(campo)->DisplayFormat = "#,0.00";
  if (lista == Q_Cte) lista->FieldByName("VALOR_PREST_SERVICO_TOTAL")->DisplayFormat = "#,0.00";
}

// The chosen tab is visible before it becomes active, and the others are hidden, so listaAtiva and
// gradeAtiva answer for this page from here on.
void TCTeTransmissao::mostrarPagina(bool viagem) {
  TTabSheet* pagina = viagem ? c_.TabSheetViagem : c_.TabSheetCTe;
  for (int i = 0; i < c_.PageControl1->PageCount(); ++i) {
    TTabSheet* p = c_.PageControl1->Pages(i);
    p->TabVisible = p == pagina;
  }
  c_.PageControl1->SetActivePage(pagina);
  c_.btnExportaRomaneioExcel->SetVisible(false);
  c_.btnCertificados->SetVisible(false);
  c_.btnTermoCompromisso->SetVisible(false);
  c_.btnComprovante->SetVisible(false);
  c_.btnDocumentos->SetVisible(true);
  c_.LblDanfeDacte->Caption = "DACTE";
}

// Expects key 15 to be filled by the caller. The page is set first, because carregarModosCTe asks
// listaAtiva for the list. An empty list ends here with a warning and no console. The manager
// connection is set from the first row's CNPJ before the certificate check, and ShowModal holds
// the call until the console closes.
void TCTeTransmissao::gerenciarCTe() {
  mostrarPagina(false);
  abrirLista(Q_Cte);
  if (Q_Cte->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  c_.configurarConexaoManager(Q_Cte->FieldByName("CNPJ")->Value());
  c_.VerificaVencimentoCertificado("cte");
  c_.carregarMotivosContingencia(
      c_.Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString());
  carregarModosCTe();
  c_.ShowModal();
}

// The trip page's counterpart, with the trips under key 14. The connection is set once, from the
// first row's CNPJ, for the whole list.
void TCTeTransmissao::gerenciarViagem() {
  mostrarPagina(true);
  abrirLista(Q_Viagem);
  if (Q_Viagem->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  c_.configurarConexaoManager(Q_Viagem->FieldByName("CNPJ")->Value());
  c_.VerificaVencimentoCertificado("cte");
  c_.carregarMotivosContingencia(
      c_.Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString());
  carregarModosCTe();
  c_.ShowModal();
}

// Rebuilds key 1 from the ticked rows of the active page and rereads the selection. Key 1 and
// Q_CTeSelecionado are shared: an earlier reference to the selection sees the new rows, and its
// position is lost. With the list closed or nothing ticked, key 1 stays empty and the query opens
// without rows.
TQuery* TCTeTransmissao::selecionarCTe() {
  LimpaClausulaIn(1);
  TQuery* lista = listaAtiva();
  if (lista->Active()) {
    // Field positions are looked up once, as RowValue takes an index and is called for each row of
    // the grid.
    const int sel = lista->FieldByName("SEL")->Index();
    const int id = lista->FieldByName("ID_CTE")->Index();
    for (int recNo : gradeAtiva()->DataRecNos())
      if (lista->RowValue(recNo, sel).AsString() == "1")
        InsereClausulaIn(1, lista->RowValue(recNo, id));
  }
  Q_CTeSelecionado->Close();
  Q_CTeSelecionado->Open();
  return Q_CTeSelecionado;
}

void TCTeTransmissao::habilitarBotoesSelecao() {
  // The tick is the row's before the selection is read.
  TQuery* lista = listaAtiva();
  if (lista->State() == dsEdit) lista->Post();
  TQuery& selecao = *selecionarCTe();
  std::string especie;
  bool foraDoSistema = false;
  if (!selecao.IsEmpty()) {
    // The last row decides for the whole selection, and the rows are ordered by number: with a
    // "CTe" numbered 10 and a "CT" numbered 12 ticked, the "CT" rules apply.
    selecao.Last();
    especie = selecao.FieldByName("ESPECIE")->AsString();
    foraDoSistema =
        ValorOuZero(selecao.FieldByName("DOCUMENTO_EMITIDO_FORA_SISTEMA")->Value()) == 1;
  }
  // For "CT" the buttons are switched off as a group and printing and preview then back on, so the
  // order counts. An empty selection leaves especie empty and ends in the last branch.
  if (especie == "CTe") {
    c_.habilitarBotoes(true, true);
  } else if (especie == "CT") {
    c_.habilitarBotoes(false);
    c_.btnImprime->SetEnabled(true);
    c_.btnPreview->SetEnabled(true);
    c_.btnDocumentos->SetEnabled(false);
    c_.btnCertificados->SetEnabled(false);
    c_.btnTermoCompromisso->SetVisible(false);
  } else {
    c_.habilitarBotoes(false);
  }
  // Comes after the branches so that their habilitarBotoes calls can't override it: a document
  // issued outside the system gets the cancel button whatever its species.
  if (foraDoSistema) c_.btnCancela->SetEnabled(true);
}

// The ids are collected before the list is reopened. An id still listed gets its tick again; one
// that has dropped out is skipped. Enviar calls this inside its failure handlers, so an error here
// is just logged, in black: thrown on, it would replace the failure being handled. EAbort is the
// exception and goes to the caller.
void TCTeTransmissao::remarcarSelecaoCTe(TQuery& selecao) {
  try {
    std::vector<double> ids;
    if (selecao.Active())
      for (selecao.First(); !selecao.Eof(); selecao.Next())
        ids.push_back(ValorOuZero(selecao.FieldByName("ID_CTE")->Value()));
    TQuery* lista = listaAtiva();
    abrirLista(lista);
    for (double id : ids) {
      if (!lista->Locate("ID_CTE", Variant(id))) continue;
      lista->Edit();
      lista->FieldByName("SEL")->SetValue(Variant(1));
      lista->Post();
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    c_.exibirLog(e.what(), clBlack);
  }
}

// ---- the shipment's trip beside its notes -------------------------------------------------

void TCTeTransmissao::carregarViagemRomaneio(double romaneio) {
  // MIN over no rows still yields one row, with null, which ValorOuZero turns into 0. A shipment
  // without such a trip therefore returns before Q_Viagem and the stored ids are touched.
  Owned<TQuery> viagem = AbreQuery(kViagemRomaneio, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
  const double id = ValorOuZero(viagem->FieldByName("ID_CTE_VIAGEM")->Value());
  if (id == 0) return;
  v_id_viagem_romaneio = id;
  // Kept for configurarPaginaViagem, which binds it again when it reopens the list.
  v_sequencial_romaneio_viagem = romaneio;
  habilitaEdoc_Nfe_Cte(romaneio);
}

// Turns Q_Viagem from the list by key 14 into the list by shipment. The SQL is replaced while the
// query is closed and before the parameter is bound, since SEQUENCIAL_ROMANEIO exists in the new
// text and not in kViagem.
void TCTeTransmissao::habilitaEdoc_Nfe_Cte(double romaneio) {
  Q_Viagem->Close();
  Q_Viagem->SQL.SetText(kViagemCteNfe);
  Q_Viagem->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(romaneio));
  abrirLista(Q_Viagem);
  // An empty list leaves the tab's visibility as it was.
  if (!Q_Viagem->IsEmpty()) c_.TabSheetViagem->TabVisible = true;
}

// Works for both texts of Q_Viagem: the parameter exists once habilitaEdoc_Nfe_Cte has put in the
// shipment's list, and is then bound to the stored shipment; otherwise the list goes by key 14. An
// empty list returns before buttons, connection and modes are touched.
void TCTeTransmissao::configurarPaginaViagem() {
  if (Q_Viagem->Params.FindParam("SEQUENCIAL_ROMANEIO"))
    Q_Viagem->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(v_sequencial_romaneio_viagem));
  abrirLista(Q_Viagem);
  if (Q_Viagem->IsEmpty()) return;
  for (TControl* b :
       std::vector<TControl*>{c_.btnComprovante, c_.btnTermoCompromisso, c_.btnEncerra,
                              c_.btnCertificados, c_.btnExportaRomaneioExcel})
    b->SetVisible(false);
  for (TControl* b :
       std::vector<TControl*>{c_.btnDocumentos, c_.btnPreview, c_.btnExportaXML, c_.btnInutiliza})
    b->SetVisible(true);
  c_.LblDanfeDacte->Caption = "DACTE";
  c_.LblDanfeDacte->Left = 273;
  c_.btnImprime->Left = 274;
  c_.configurarConexaoManager(Q_Viagem->FieldByName("CNPJ")->Value());
  carregarModosCTe();
  c_.statusFacade();
}

// Runs as Q_Romaneio moves from row to row. The remembered shipment keeps it from reloading for
// notes of the same one: moving over rows of shipments 500, 500 and 501 loads twice. The number is
// stored before the loading, so an error there does not repeat on the next note of that shipment.
void TF_eDoc::Q_RomaneioAfterScroll() {
  if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
  const double romaneio = ValorOuZero(Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  if (romaneio == v_sequencial_romaneio_selecionado) return;
  v_sequencial_romaneio_selecionado = romaneio;
  // static_cast is unchecked: it relies on operacoes giving a TCTeTransmissao for
  // TTipoDocumentoEdoc::CTe, as do the entry methods below.
  static_cast<TCTeTransmissao&>(operacoes(TTipoDocumentoEdoc::CTe))
      .carregarViagemRomaneio(romaneio);
  // Whether the shipment's trip is monitored is its company's choice.
  abrirParametrosVendas(Q_Romaneio->FieldByName("CODIGO_EMPRESA")->Value());
  btnMonitoramento->SetVisible(utilizaSistemaMonitoramento);
}

// ---- the console's entry methods ------------------------------------------------------

void TF_eDoc::gerenciarCTe() {
  static_cast<TCTeTransmissao&>(operacoes(TTipoDocumentoEdoc::CTe)).gerenciarCTe();
}

void TF_eDoc::gerenciarViagem() {
  static_cast<TCTeTransmissao&>(operacoes(TTipoDocumentoEdoc::CTe)).gerenciarViagem();
}

TQuery* TF_eDoc::selecionarCTe() {
  return static_cast<TCTeTransmissao&>(operacoes(TTipoDocumentoEdoc::CTe)).selecionarCTe();
}

// Runs the console on the current company's pending CT-e. Key 15 is cleared first, or ids from an
// earlier use would be listed too. F_eDoc is shared beyond this function, so the guard frees it
// and sets it to null on the way out, after an exception as well. With nothing pending,
// gerenciarCTe warns and returns without showing the console.
void GerenciaCTePendentes() {
  Owned<TQuery> pendentes = AbreQuery(kCTePendentes, {{"EMPRESA", EmpresaAtual()}});
  LimpaClausulaIn(15);
  for (pendentes->First(); !pendentes->Eof(); pendentes->Next())
    InsereClausulaIn(15, pendentes->FieldByName("ID_CTE")->Value());
  F_eDoc = make<TF_eDoc>(ShellApplication(), "F_eDoc");
  ScopeExit libera([] {
    if (F_eDoc) F_eDoc->Free();
    F_eDoc = nullptr;
  });
  F_eDoc->gerenciarCTe();
}

// ---- observations --------------------------------------------------------------------

void TCTeTransmissao::verificarCTeEmDigitacao(TQuery& lista) {
  if (lista.IsEmpty()) Recusa("Selecione um conhecimento para prosseguir!");
  // One CT-e outside 'D' is enough to refuse the whole selection.
  for (lista.First(); !lista.Eof(); lista.Next())
    if (lista.FieldByName("SITUACAO")->AsString() != "D")
      Recusa("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!");
  // The loop ends past the last row; btnObservacoesViagemClick reads ID_CTE from the current row,
  // so the first is made current again.
  lista.First();
}

// The observations loaded are those of the first selected CT-e, while the dialog receives the
// whole selection. It gets the address of Q_CTeSelecionado, so a call to selecionarCTe while it is
// open would change the rows under it. Owned releases the dialog when the method ends, after
// ShowModal returns.
void TCTeTransmissao::btnObservacoesViagemClick(TObject*) {
  TQuery& selecao = *selecionarCTe();
  verificarCTeEmDigitacao(selecao);
  // The console's observation query reads the CT-e branch by its id alone.
  TQuery* observacoes = c_.Q_Observacoes;
  // Closed before its parameters change, so that Open runs the query anew for this CT-e.
  observacoes->Close();
  observacoes->ParamByName("ID_NOTA_FISCAL").SetValue(Variant());
  observacoes->ParamByName("ID_CTE").SetValue(selecao.FieldByName("ID_CTE")->Value());
  observacoes->ParamByName("ID_MDFE").SetValue(Variant());
  observacoes->Open();
  Owned<TF_eDocObservacao> dialogo(make<TF_eDocObservacao>(&c_, "F_eDocObservacao"));
  dialogo->SelecaoCTe = &selecao;
  dialogo->ShowModal();
}

}  // namespace vorta
