/*
 * Fills the manifest tab of the billing form, from building its controls to creating a manifest
 * and opening the console on it. One query, Q_MDFe, feeds the grid; the period, company and state
 * boxes only set its parameters, and ticks in SELECAO choose the rows the buttons work on.
 * PesquisaMDFe must run before the grid, the painter or the buttons have rows to read. Creating a
 * manifest goes through a database package and ends by running the search again. The console call
 * passes no arguments: the chosen ids are first put in the IN-clause list kept under key 16.
 */
#include <string>

#include "edocs/console/U_eDoc.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento/Comum.h"
#include "platform/core/Exceptions.h"

// The " MDFe " tab: the romaneios whose notes are all authorised, by the
// state of their manifest, the manifest created and handed to the console.

namespace vorta {

using namespace faturamento;

namespace {

// The romaneios of the period whose notes are all authorised, by the state
// of their manifest. NOTAS counts a re-delivered order's deliveries invoiced
// on this romaneio, NOTAS_AUTORIZADAS its authorised notes like any other
// order's.
const std::string kSqlMDFe = std::string(R"sql(
SELECT Z.* FROM (
SELECT 0 SELECAO, RO.SEQUENCIAL_ROMANEIO, RO.CODIGO_EMPRESA, TRUNC(RO.DATA) DATA_ROMANEIO,
       SUBSTR(RO.OBSERVACOES, 1, 1024) OBS_ROMANEIO,
       T.CODIGO_TRANSPORTADORA, T.RAZAO_SOCIAL NOME_TRANSPORTADORA,
       NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) GERAR_CONHECIMENTO_TRANSPORTE,
       RO.PLACA_VEICULO PLACA, M.ID_MDFE, M.MODELO_CODIGO_DOCUMENTO,
       DECODE(M.ID_MDFE, NULL, NULL, 'MDF') ESPECIE, M.NUMERO_MDFE, M.SERIE,
       M.SITUACAO_MDFE, M.DATA_EMISSAO EMISSAO,
       (SELECT EM.RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA EM
         WHERE EM.CODIGO_EMPRESA = M.CODIGO_EMPRESA) EMITENTE,
       M.TOTAL_VALOR_MERCADORIA_TRANSP, M.TOTAL_PESO_BRUTO_CARGA,
       DECODE(M.ID_MDFE, NULL, NULL,
              DECODE(M.SITUACAO_MDFE, 'D', 'Aberto', 'A', 'Emitido', 'G', 'Denegado',
                     'C', 'Cancelado', 'E', 'Encerrado', 'Aberto')) SITUACAO_DESCRICAO,
       DECODE(M.ID_MDFE, NULL, NULL, DECODE(M.FORMA_EMISSAO, 1, 'Normal', 'Contingência'))
       DESC_FORMA_EMISSAO,
       DECODE(M.ID_MDFE, NULL, NULL, DECODE(M.FORMA_EMISSAO, 1, 'Normal', 'Contingência'))
       DESCRICAO_FORMA_EMISSAO,
       DECODE(M.ID_MDFE, NULL, NULL, DECODE(M.SITUACAO_FECHAMENTO, 'A', 'Aberto', 'Fechado'))
       DESC_SITUACAO,
       DECODE(M.ID_MDFE, NULL, NULL, NVL(M.TIPO_TRANSPORTADOR, 'SC')) TIPO_TRANSPORTADOR,
       DECODE(M.ID_MDFE, NULL, NULL,
              DECODE(M.TIPO_TRANSPORTADOR, 'NS', 'Não selecionado', 'ETC', 'ETC', 'TAC', 'TAC',
                     'CTC', 'CTC')) DESC_TIPO_TRANSPORTADOR,)sql") +
                             kNotasDosPedidos + R"sql( NOTAS,)sql" + kNotasAutorizadasDosPedidos +
                             R"sql( NOTAS_AUTORIZADAS
  FROM VORTA_VEN.ROMANEIO RO, VORTA_VEN.TRANSPORTADORA T, VORTA_FIS.V_MDFE M,
       VORTA_FIS.EMPRESA E
 WHERE T.SEQUENCIAL_TRANSPORTADORA = RO.SEQUENCIAL_TRANSPORTADORA
   AND E.CODIGO_EMPRESA = RO.CODIGO_EMPRESA
   AND M.SEQUENCIAL_ROMANEIO (+) = RO.SEQUENCIAL_ROMANEIO
   AND NVL(RO.SITUACAO, 'A') <> 'C'
   AND RO.SEQUENCIAL_ROMANEIO_MESTRE IS NULL
   AND TRUNC(RO.DATA) BETWEEN :data_inicial AND :data_final
   AND (RO.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)
       ) Z
 WHERE Z.NOTAS > 0 AND Z.NOTAS_AUTORIZADAS >= Z.NOTAS
   AND ((:sem_mdfe = 1 AND Z.NUMERO_MDFE IS NULL)
     OR (:aberto = 1 AND NVL(Z.SITUACAO_MDFE, 'D') IN ('D', 'P') AND Z.NUMERO_MDFE IS NOT NULL)
     OR (:emitido = 1 AND Z.SITUACAO_MDFE = 'A' AND Z.NUMERO_MDFE IS NOT NULL)
     OR (:denegado = 1 AND Z.SITUACAO_MDFE = 'G' AND Z.NUMERO_MDFE IS NOT NULL)
     OR (:cancelado = 1 AND Z.SITUACAO_MDFE = 'C' AND Z.NUMERO_MDFE IS NOT NULL)
     OR (:encerrado = 1 AND Z.SITUACAO_MDFE = 'E' AND Z.NUMERO_MDFE IS NOT NULL))
 ORDER BY Z.DATA_ROMANEIO, Z.SEQUENCIAL_ROMANEIO
)sql";

// A manifest in the company's name needs a carrier with the company's CNPJ.
constexpr const char* kSqlTransportadoraDaEmpresa = R"sql(
select t.id_entidade, t.razao_social, t.cgc
  from vorta_ven.transportadora t, vorta_fis.empresa e
 where t.cgc = e.cgc and e.codigo_empresa = :codigo_empresa
)sql";

// Creates the romaneio's manifest.
constexpr const char* kSqlFaturaMDFeFe = R"sql(
BEGIN /*PRG# 4405*/  VORTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1); END;
)sql";

}  // namespace

// Builds the query and its data source first, because the grid further down is attached to
// DS_MDFe. Nothing is searched here: the parameters of Q_MDFe get their values in PesquisaMDFe.
void TF_Faturamento::CriaAbaMDFe() {
  Q_MDFe = QueryDaTela(this, "Q_MDFe", kSqlMDFe);
  // SELECAO is the literal 0 in the SELECT, so a fresh search brings rows in unticked. It belongs
  // to no table; with cached updates on, the ticks stay in the dataset's own rows instead of being
  // posted to the database.
  Q_MDFe->SetFieldType("SELECAO", ftFloat);
  Q_MDFe->SetFieldType("DATA_ROMANEIO", ftDateTime);
  Q_MDFe->CachedUpdates = true;
  DS_MDFe = FonteDe(this, "DS_MDFe", Q_MDFe);

  comboPeriodoMDfe = CriaComboPeriodo(this, "comboPeriodoMDfe", tbsMDFe);
  comboPeriodoMDfe->OnChange = [this](TObject* s) { comboPeriodoMDfeCloseUp(s); };
  pnDataMDFe = CriaPainelDatas(this, "pnDataMDFe", tbsMDFe, "DataInicialMDFe", "DataFinalMDFe",
                               DataInicialMDFe, DataFinalMDFe);
  // The colour given to a box has a second use: grdMDFeDBTableView1CustomDrawCell reads the box's
  // Color to paint the rows of that state, so changing it here changes the grid too.
  auto estadoMDFe = [this](const char* name, const char* caption, TColor cor, TNotifyEvent acao) {
    auto* c = CriaCaixaEstado(this, tbsMDFe, name, caption, cor);
    c->OnClick = std::move(acao);
    return c;
  };
  cbMDFeAbertos = estadoMDFe("cbMDFeAbertos", "Abertos", clBlack,
                             [this](TObject* s) { cbMDFeAbertosPropertiesChange(s); });
  cbMDFeEmitidos = estadoMDFe("cbMDFeEmitidos", "Emitidos", clNavy,
                              [this](TObject* s) { cbMDFeEmitidosPropertiesChange(s); });
  cbMDFeDenegados = estadoMDFe("cbMDFeDenegados", "Denegados", 0x808080,
                               [this](TObject* s) { cbMDFeDenegadosPropertiesChange(s); });
  cbMDFeCancelados = estadoMDFe("cbMDFeCancelados", "Cancelados", 2396927,
                                [this](TObject* s) { cbMDFeCanceladosPropertiesChange(s); });
  cbMDFeEncerrados = estadoMDFe("cbMDFeEncerrados", "Encerrados", 0x008000,
                                [this](TObject* s) { cbMDFeEncerradosPropertiesChange(s); });
  // Ticked before it searches.
  cbSemMDFe = CriaCaixaEstado(this, tbsMDFe, "cbSemMDFe", "Sem MDFe", clRed);
  cbSemMDFe->SetChecked(true);
  cbSemMDFe->OnClick = [this](TObject* s) { cbSemMDFePropertiesChange(s); };
  btnGerarMDFe = make<TButton>(this, "btnGerarMDFe", tbsMDFe);
  btnGerarMDFe->Caption = "&Gerar MDFe";
  btnGerarMDFe->OnClick = [this](TObject* s) { btnGerarMDFeClick(s); };
  b_eDocMDFe = make<TButton>(this, "b_eDocMDFe", tbsMDFe);
  b_eDocMDFe->Caption = "e&Doc";
  b_eDocMDFe->Hint = "Abrir gerenciador eDoc";
  b_eDocMDFe->OnClick = [this](TObject* s) { b_eDocMDFeClick(s); };
  // The three selection buttons differ only in name, caption and handler. They are kept as
  // members, while the lambda's pointer is only a local.
  auto selecao = [this](const char* name, const char* caption, TNotifyEvent acao) {
    auto* b = make<TSpeedButton>(this, name, tbsMDFe);
    b->Caption = caption;
    b->OnClick = std::move(acao);
    return b;
  };
  SpeedButton11 =
      selecao("SpeedButton11", "Selecionar Todos", [this](TObject* s) { SpeedButton11Click(s); });
  SpeedButton10 =
      selecao("SpeedButton10", "Desmarcar Todos", [this](TObject* s) { SpeedButton10Click(s); });
  SpeedButton9 =
      selecao("SpeedButton9", "Inverter Seleção", [this](TObject* s) { SpeedButton9Click(s); });
  grdMDFe = make<TcxGrid>(this, "grdMDFe", tbsMDFe);
  grdMDFeDBTableView1 = make<TcxGridDBTableView>(this, "grdMDFeDBTableView1");
  grdMDFeDBTableView1->DataController.SetDataSource(DS_MDFe);
  // The romaneio number identifies a row. ID_MDFE could not serve, as it is null for romaneios
  // that have no manifest yet.
  grdMDFeDBTableView1->DataController.KeyFieldNames = "SEQUENCIAL_ROMANEIO";
  grdMDFe->AddLevel(grdMDFeDBTableView1);
  {
    auto* v = grdMDFeDBTableView1;
    grdMDFeSELECAO = ColunaMarca(v, "grdMDFeSELECAO", "SELECAO");
    Coluna(v, "grdMDFeSEQUENCIAL_ROMANEIO", "SEQUENCIAL_ROMANEIO", "Romaneio");
    Coluna(v, "grdMDFeDATA_ROMANEIO", "DATA_ROMANEIO", "Data");
    Coluna(v, "grdMDFeOBS_ROMANEIO", "OBS_ROMANEIO", "Observações");
    Coluna(v, "grdMDFeCODIGO_TRANSPORTADORA", "CODIGO_TRANSPORTADORA", "Transportadora");
    Coluna(v, "grdMDFeNOME_TRANSPORTADORA", "NOME_TRANSPORTADORA", "Razão Social");
    Coluna(v, "grdMDFePLACA", "PLACA", "Placa");
    Coluna(v, "grdMDFeSITUACAO_DESCRICAO", "SITUACAO_DESCRICAO", "Situação MDFe");
    // Hidden from the clerk but still in the query. The painter and both action buttons take
    // ID_MDFE from Q_MDFe by field name, so they do not depend on this column being visible.
    Coluna(v, "grdMDFeID_MDFE", "ID_MDFE", "Chave")->Visible = false;
    Coluna(v, "grdMDFeMODELO", "MODELO_CODIGO_DOCUMENTO", "Mod.");
    Coluna(v, "grdMDFeESPECIE", "ESPECIE", "Esp.");
    Coluna(v, "grdMDFeNUMERO_MDFE", "NUMERO_MDFE", "Documento");
    Coluna(v, "grdMDFeSERIE", "SERIE", "Série");
    Coluna(v, "grdMDFeDESC_FORMA_EMISSAO", "DESC_FORMA_EMISSAO", "Modo");
    Coluna(v, "grdMDFeEMISSAO", "EMISSAO", "Emissão");
    Coluna(v, "grdMDFeEMITENTE", "EMITENTE", "Emitente");
    Coluna(v, "grdMDFeTOTAL_VALOR", "TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Total");
    Coluna(v, "grdMDFeTOTAL_PESO", "TOTAL_PESO_BRUTO_CARGA", "Peso Total");
    // Carries the raw state letter; the clerk reads its wording in SITUACAO_DESCRICAO instead.
    Coluna(v, "grdMDFeSITUACAO_MDFE", "SITUACAO_MDFE", "SITUACAO_MDFE")->Visible = false;
    v->OnCustomDrawCell = [this](TcxGridDBTableView* view, int row, TcxGridDBColumn* c,
                                 TcxCellStyle& style, bool& done) {
      grdMDFeDBTableView1CustomDrawCell(view, row, c, style, done);
    };
  }
}

// Runs the search with what the tab shows now. The SQL needs all nine parameters, three for period
// and company and six for the states, so a new state box needs both a bind here and a branch in
// kSqlMDFe.
void TF_Faturamento::PesquisaMDFe() {
  // Takes the focus off the control in use before the dates are read, so a date box still being
  // edited is left first.
  SetActiveControl(nullptr);
  FechaParaPesquisa(grdMDFe, comboPeriodoMDfe, DataInicialMDFe, DataFinalMDFe, Q_MDFe);
  // StrToDate raises on text that is not a date, which ends the search before Open. The SQL
  // truncates the romaneio's date, so both ends of the period count as whole days: one dated the
  // 10th at 18:30 is found when the final date is the 10th.
  Q_MDFe->ParamByName("data_inicial").SetAsDate(StrToDate(DataInicialMDFe->Text()));
  Q_MDFe->ParamByName("data_final").SetAsDate(StrToDate(DataFinalMDFe->Text()));
  // A company code of 0 lifts the company filter, through the OR :codigo_empresa = 0 in the SQL.
  Q_MDFe->ParamByName("codigo_empresa").SetAsFloat(CodigoEmpresaCombo());
  // Each of these parameters opens one branch of the SQL's OR when it is 1, so with none at 1 the
  // list comes back empty. The aberto branch takes state P as well as D, and counts a numbered
  // manifest with a null state as D.
  BindMarca(Q_MDFe, "sem_mdfe", cbSemMDFe);
  BindMarca(Q_MDFe, "aberto", cbMDFeAbertos);
  BindMarca(Q_MDFe, "emitido", cbMDFeEmitidos);
  BindMarca(Q_MDFe, "denegado", cbMDFeDenegados);
  BindMarca(Q_MDFe, "cancelado", cbMDFeCancelados);
  BindMarca(Q_MDFe, "encerrado", cbMDFeEncerrados);
  // The note counts filter last: a romaneio with 3 notes and 3 authorised is listed, one with 3
  // and 2 is not, and one with 0 and 0 is left out by NOTAS > 0.
  Q_MDFe->Open();
}

void TF_Faturamento::comboPeriodoMDfeCloseUp(TObject* Sender) {
  EscolhePeriodo(comboPeriodoMDfe, pnDataMDFe, DataInicialMDFe, Sender);
}

// The six boxes share one path: a change goes to b_executaClick, which btnGerarMDFeClick also
// calls to refresh after creating a manifest.
void TF_Faturamento::cbMDFeAbertosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbMDFeEmitidosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbMDFeDenegadosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbMDFeEncerradosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbSemMDFePropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbMDFeCanceladosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }

// A row takes the text colour of its manifest state's tick box; a romaneio
// still without manifest takes the "Sem MDFe" one.
void TF_Faturamento::grdMDFeDBTableView1CustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                                       TcxGridDBColumn*, TcxCellStyle& Style,
                                                       bool&) {
  // When the focused-row painter has dealt with the row, its style must stand, so the state
  // colours are not applied over it.
  if (PintaLinhaFocada(Sender, RowIndex, Style)) return;
  const TcxGridRow& linha = Sender->Rows(RowIndex);
  // Rows that carry no data have no record to look up, so this test must come before RecNo is
  // used.
  if (!linha.IsData) return;
  // Values are read by the row's own record number, because the row being painted need not be the
  // dataset's current one. The null test comes before the state is read, since the outer join
  // leaves the manifest columns null together when there is none.
  if (Q_MDFe->RowValue(linha.RecNo, Q_MDFe->FieldByName("ID_MDFE")->Index()).IsNull()) {
    Style.TextColor = cbSemMDFe->Color;
    return;
  }
  const std::string situacao =
      Q_MDFe->RowValue(linha.RecNo, Q_MDFe->FieldByName("SITUACAO_MDFE")->Index()).AsString();
  // D and P share a colour just as they share the aberto parameter of the search. A state outside
  // the five tests leaves the style as it came in.
  if (situacao == "D" || situacao == "P")
    Style.TextColor = cbMDFeAbertos->Color;
  else if (situacao == "A")
    Style.TextColor = cbMDFeEmitidos->Color;
  else if (situacao == "G")
    Style.TextColor = cbMDFeDenegados->Color;
  else if (situacao == "C")
    Style.TextColor = cbMDFeCancelados->Color;
  else if (situacao == "E")
    Style.TextColor = cbMDFeEncerrados->Color;
}

// Creates the manifest of exactly one ticked romaneio. The checks run from cheap to costly: the
// tick count, the row's own fields, then a query for the carrier. The refusals have no return
// after them, so the method relies on Recusa leaving it by an exception; otherwise the package
// would still be called.
void TF_Faturamento::btnGerarMDFeClick(TObject*) {
  ExigeUmMarcado(ContaMDFeSelecionados(), "Não foi selecionado um Romaneio para gerar o MDFe.",
                 "É permitido selecionar apenas 1 romaneio para gerar o MDFe.");
  if (Q_MDFe->IsEmpty()) return;
  // front() needs a non-empty list, which rests on the count check at the top having stopped a run
  // with nothing ticked.
  int recNo = LinhasMarcadas(grdMDFeDBTableView1, "SELECAO").front();
  // The ticked row may not be the one the cursor is on. Moving there first makes the FieldByName
  // reads below speak of the ticked romaneio.
  Q_MDFe->SetRecNo(recNo);
  double romaneio = Q_MDFe->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  if (!Q_MDFe->FieldByName("ID_MDFE")->IsNull())
    Recusa("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".");
  // 0 means the manifest goes out in the company's name, and the SQL turns a null flag into 0, so
  // an unset carrier takes this path too. Any other value skips the carrier lookup.
  if (Q_MDFe->FieldByName("GERAR_CONHECIMENTO_TRANSPORTE")->AsFloat() == 0) {
    auto q = AbreQuery(kSqlTransportadoraDaEmpresa,
                       {{"codigo_empresa", Q_MDFe->FieldByName("CODIGO_EMPRESA")->Value()}});
    if (q->IsEmpty())
      Recusa("Não é possível gerar o MDFe porque a transportadora \"" +
             Q_MDFe->FieldByName("CODIGO_TRANSPORTADORA")->AsString() + " - " +
             Q_MDFe->FieldByName("NOME_TRANSPORTADORA")->AsString() +
             "\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não "
             "foi encontrada uma transportadora com o mesmo CNPJ cadastrado.");
  }
  // An error raised here leaves the method, so neither the success message nor the refresh below
  // runs.
  ExecutaSQL(kSqlFaturaMDFeFe, {{"seq_romaneio", Variant(romaneio)}});
  MessageDlg("Operação concluída.", mtInformation, {mbOK}, 0);
  // Searches again so that the row shows its new manifest and the ticks start from 0.
  b_executaClick(this);
}

// Unlike creation, this takes several rows, provided each has a manifest.
void TF_Faturamento::b_eDocMDFeClick(TObject*) {
  if (ContaMDFeSelecionados() == 0) Recusa("Selecione um romaneio para continuar!");
  // Empties the list before filling it, or ids from an earlier click would be handed over too.
  // This also clears what a refused run leaves behind: with ids 501 and null ticked in that order,
  // 501 is already inserted when the null is refused.
  LimpaClausulaIn(16);
  int iId = Q_MDFe->FieldByName("ID_MDFE")->Index();
  for (int recNo : LinhasMarcadas(grdMDFeDBTableView1, "SELECAO")) {
    const Variant& id = Q_MDFe->RowValue(recNo, iId);
    if (id.IsNull())
      Recusa(
          "Para continuar todos os romaneios selecionados devem estar com situação diferente de "
          "\"Sem MDFe\".");
    InsereClausulaIn(16, id);
  }
  // Created only after the whole selection has passed, so a refusal in the loop has no form to
  // release.
  F_eDoc = make<TF_eDoc>(this, "F_eDoc");
  // Released, and the dashboard refreshed, also when the console fails.
  auto fim = [this] {
    // Clearing the member after Free keeps it from pointing at a released form.
    if (F_eDoc) F_eDoc->Free();
    F_eDoc = nullptr;
    // Undoes the 1 that ExibeNotasPaineis sets when the dashboard's notes are put on the list.
    SetexibindoNotasPaineis(0);
    // The dashboard counts by the typed billing date, which is in use only while the parameter is
    // 1.
    if (FparametroControleDataFaturamento == 1) AtualizaPainel();
  };
  try {
    F_eDoc->gerenciarMDFe();
  } catch (...) {
    // Cleans up first, then passes the same exception on, so the caller still learns of the
    // failure.
    fim();
    throw;
  }
  fim();
}

}  // namespace vorta
