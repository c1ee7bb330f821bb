// The XML import tab: the NF-e and CT-e addressed to the company that have
// no incoming note yet, their selection and colours, the forced download
// of their XML through the database's document package, ignoring them, and
// turning the selected ones into notes through the XML mapping screen.
// Every step writes its progress into the result log.
#include "frame/AtualizacaoQuery.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasMarcas.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/U_Nota_Entrada_ExportarXml.h"
#include "incoming/U_Nota_Entrada_Novo/Comum.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/net/Xml.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"

namespace vorta {

using namespace lista_entrada;

namespace {

// One row per addressed document without an incoming note (of any
// company). The value of a CT-e the download process did not record is
// read from its stored XML (vPrest/vTPrest, which only the service's total
// carries). The authority sends the issuer's CNPJ as digits; the registers
// keep it as typed, so their digits are compared.
constexpr const char* kSqlImportaXML = R"sql(
SELECT /*PRG #1754*/ X.*,
       DECODE(X.EVENTO, '1', 'Confirmação da Operação', 'CO', 'Confirmação da Operação',
              '2', 'Ciência da Operação', 'CC', 'Ciência da Operação',
              '3', 'Desconhecimento', 'DO', 'Desconhecimento',
              '4', 'Operação não Realizada', 'OR', 'Operação não Realizada',
              'X', 'Desacordo') MDEDESCRICAO,
       DECODE(X.EVENTO, NULL, 'Não', '1', 'Sim/Confirmado', 'Sim') MDE
  FROM (SELECT 0 "CHECK", MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SERIE, MDE.NNF, MDE.HANDLE,
               MDE.SITUACAO_NFE SITUACAO, MDE.CNPJ_EMITENTE CNPJ,
               NVL(MDE.NOME_EMITENTE, NVL(F.RAZAO_SOCIAL, '<NÃO IDENTIFICADO>')) NOMEEMITENTE,
               NVL(MDE.VALOR_TOTAL,
                   DECODE(MDE.TIPO_CONSULTA, 'CTE',
                          (SELECT TO_NUMBER(SUBSTR(XN.ARQUIVO_XML,
                                                   INSTR(XN.ARQUIVO_XML, '<vTPrest>') + 9,
                                                   INSTR(XN.ARQUIVO_XML, '</vTPrest>') -
                                                   INSTR(XN.ARQUIVO_XML, '<vTPrest>') - 9))
                             FROM VORTA_FIS.MDE_XMLNFE XN
                            WHERE XN.CHAVE = MDE.CHAVE
                              AND INSTR(XN.ARQUIVO_XML, '<vTPrest>') > 0
                              AND ROWNUM = 1),
                          NULL)) VALORTOTAL,
               MDE.DHEMI DTEMISSAO, MDE.TIPO_CONSULTA ESPECIE,
               DECODE(MDE.XML_DOWNLOAD, 'S', 'Sim', 'Não') XML,
               'Não' CADASTRADO,
               (SELECT H.EVENTO FROM VORTA_NFE.HISTORICO_MANIFESTO H
                 WHERE H.ID_HISTORICO_MANIFESTO =
                       (SELECT MAX(H2.ID_HISTORICO_MANIFESTO) FROM VORTA_NFE.HISTORICO_MANIFESTO H2
                         WHERE H2.CHAVE_ACESSO = MDE.CHAVE)) EVENTO,
               MDE.ARQUIVO_XML_INVALIDO, MDE.CIENCIAOPERACAO_CONFIRMADA,
               NVL(F.CODIGO_FORNECEDOR,
                   NVL(C.CODIGO_CLIENTE,
                       (SELECT MIN(EN.CODIGO_ENTIDADE) FROM VORTA_VEN.ENTIDADE EN
                         WHERE VORTA.SO_NUMERO(EN.CPF_CNPJ) =
                               REPLACE(MDE.CNPJ_EMITENTE, CHR(13), '')))) CODIGO_CLIENTE_FORNECEDOR,
               DECODE((SELECT COUNT(*) FROM VORTA_VEN.ITEM_MULTICTE M
                        WHERE M.CTE_CHAVE_ACESSO = MDE.CHAVE), 0, 'Não', 'Sim') MULTICTE,
               NVL(MDE.IGNORAR_IMPORTACAO, 0) IGNORAR_IMPORTACAO
          FROM VORTA_FIS.MDE_CONSULTARETORNO MDE,
               (SELECT VORTA.SO_NUMERO(CGC) CGC, MIN(CODIGO_FORNECEDOR) CODIGO_FORNECEDOR,
                       MIN(RAZAO_SOCIAL) RAZAO_SOCIAL
                  FROM VORTA_MAT.FORNECEDOR GROUP BY VORTA.SO_NUMERO(CGC)) F,
               (SELECT VORTA.SO_NUMERO(CGC) CGC, MIN(CODIGO_CLIENTE) CODIGO_CLIENTE
                  FROM VORTA_FIN.CLIENTE GROUP BY VORTA.SO_NUMERO(CGC)) C
         WHERE MDE.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND F.CGC (+) = REPLACE(MDE.CNPJ_EMITENTE, CHR(13), '')
           AND C.CGC (+) = REPLACE(MDE.CNPJ_EMITENTE, CHR(13), '')
           AND ((TRUNC(MDE.DHEMI) BETWEEN :DATA_INICIAL AND :DATA_FINAL) OR :ELIMINAR_FILTRO_DATA = 1)
           AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N
                            WHERE N.CHAVE_ACESSO_NFE = MDE.CHAVE)
           AND NVL(MDE.IGNORAR_IMPORTACAO, 0) = :IGNORAR_IMPORTACAO
           /*FILTRO*/) X
 ORDER BY X.ID_MDECONSULTARETORNO DESC
)sql";

// Only the selection mark is ever edited, and the cache is never applied.
constexpr const char* kSqlAlteraImportaXML = R"sql(
UPDATE VORTA_FIS.MDE_CONSULTARETORNO
   SET ID_MDECONSULTARETORNO = :ID_MDECONSULTARETORNO
 WHERE ID_MDECONSULTARETORNO = :OLD_ID_MDECONSULTARETORNO
)sql";

// The join with MDE_XMLNFE is an inner one, so a key whose XML was never stored gives no row at
// all, even when the document itself is registered. Callers have to handle the empty result. The
// web service's answer is taken from the newest manifest record of the key, the one with the
// highest id.
constexpr const char* kSqlResultadoDownload = R"sql(
SELECT MDE.XML_DOWNLOAD, MDE.XML_EXPORTADO, MDE.ARQUIVO_XML_INVALIDO, MDE.CNPJ_EMITENTE,
       XN.ARQUIVO_ZIP_NOME, XN.ARQUIVO_XML,
       (SELECT H.WEBSERVICE_RETORNO FROM VORTA_NFE.HISTORICO_MANIFESTO H
         WHERE H.ID_HISTORICO_MANIFESTO =
               (SELECT MAX(H2.ID_HISTORICO_MANIFESTO) FROM VORTA_NFE.HISTORICO_MANIFESTO H2
                 WHERE H2.CHAVE_ACESSO = MDE.CHAVE)) WEBSERVICE_RETORNO
  FROM VORTA_FIS.MDE_CONSULTARETORNO MDE, VORTA_FIS.MDE_XMLNFE XN
 WHERE MDE.CHAVE = :CHAVE
   AND XN.CHAVE = MDE.CHAVE
)sql";

// The block commits by itself, so anything still pending in the same database session is made
// permanent along with the download request.
constexpr const char* kSqlExecutaMde = R"sql(
Begin
   Vorta_fis.pkg_mde.pr_executar_mde(:pn_cod_empresa, :pv_tipo_consulta, :pv_chave, :pv_manifesto, :pv_justificativa, :pv_manifesto_terc, :pv_xml_invalido_resolve);
COMMIT;
END;
)sql";

// The key is compared as it is, so callers trim it first: a trailing space in the parameter could
// miss the row.
constexpr const char* kSqlXmlDaChave = R"sql(
SELECT ARQUIVO_XML FROM VORTA_FIS.MDE_XMLNFE WHERE CHAVE = :CHAVE
)sql";

// The supplier of the document's issuer, by the entity's document.
constexpr const char* kSqlFornecedorEmitente = R"sql(
SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, E.UF FROM VORTA_MAT.FORNECEDOR F, VORTA_VEN.ENTIDADE E WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND E.CPF_CNPJ = :CGC
)sql";

// Unlike the list, which leaves out a document already entered by any company, this query looks
// for a note of one company only.
constexpr const char* kSqlConsultaNota = R"sql(
SELECT NOTA_ENTRADA, DATA_ENTRADA
  FROM VORTA_MAT.NOTA_ENTRADA
 WHERE CHAVE_ACESSO_NFE = :CHAVE
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Takes 1 to ignore a document and 0 to bring it back. The list treats a null in this column as 0,
// so documents that were never touched count as not ignored.
constexpr const char* kSqlIgnorarImportacao = R"sql(
UPDATE vorta_fis.mde_consultaretorno SET ignorar_importacao = :IGNORAR
WHERE id_mdeconsultaretorno = :id_mdeconsultaretorno
)sql";

constexpr const char* kMsgLimiteChaves = "Selecione no mímino 1 chave e no máximo 50 chaves.";

// Closing first forces a fresh read even when the key is the same as before, which the download
// relies on when it reads a document's state twice. The company is set only when the statement has
// that parameter, so one helper serves both the download result, which has just the key, and the
// note lookup, which has both.
void ReabreComChave(TQuery* q, const std::string& chave, const Variant& empresa = Variant()) {
  q->Close();
  q->ParamByName("CHAVE").SetValue(Variant(chave));
  if (TParam* p = q->Params.FindParam("CODIGO_EMPRESA")) p->SetValue(empresa);
  q->Open();
}

// The value the grid shows in a column of a row of the view.
std::string Celula(TcxGridDBTableView* view, int linha, const char* campo) {
  // A field without a column in the view reads as an empty text, exactly like a blank cell. A new
  // test on a field therefore needs its column created first, hidden if need be.
  TcxGridDBColumn* c = view->GetColumnByFieldName(campo);
  return c ? view->CellValue(linha, c).AsString() : std::string();
}

}  // namespace

// Creates the queries without opening them and ends by building the datasets for the manifest and
// for Multi CTe, so the constructor needs just this one call for both tabs.
void TF_Nota_Entrada_Novo::CriaDatasetsXML() {
  Q_ImportaXML = QueryDaTela(this, "Q_ImportaXML", kSqlImportaXML);
  Upd_ImportaXML =
      AtualizacaoDaQuery(this, "Upd_ImportaXML", Q_ImportaXML, {.ModifySQL = kSqlAlteraImportaXML});
  Q_ImportaXML->BeforeOpen = [this](TDataSet& d) { Q_ImportaXMLBeforeOpen(d); };
  DS_ImportaXML = FonteDe(this, "DS_ImportaXML", Q_ImportaXML);
  Q_ResultadoDownload = QueryDaTela(this, "Q_ResultadoDownload", kSqlResultadoDownload);
  Q_ConsultaNota = QueryDaTela(this, "Q_ConsultaNota", kSqlConsultaNota);
  CriaDatasetsManifesto();
  CriaDatasetsMultiCTe();
}

// Setting the parameter at this point ties it to every opening, whoever asks for it, so the list
// cannot differ from the box. Marked sends 1 and lists only the ignored documents; unmarked sends
// 0 and lists only the others, never both together.
void TF_Nota_Entrada_Novo::Q_ImportaXMLBeforeOpen(TDataSet&) {
  Q_ImportaXML->ParamByName("IGNORAR_IMPORTACAO")
      .SetValue(cbExibiDocumentosImportacaoXmllgnorada->Checked() ? 1 : 0);
}

// The attributes apply to the text added next, so they must be set before the line. Processing
// messages repaints the log during long runs, but it also lets waiting clicks and other events run
// inside this call, so callers should not assume that the screen or the datasets stayed the same
// across it.
void TF_Nota_Entrada_Novo::AdicionaMensagem(const std::string& texto, TColor cor, bool negrito) {
  redtResultado->SelAttributes = {cor, negrito};
  redtResultado->AddLine(texto);
  Application().ProcessMessages();
}

// Reads the parameters again, so a setting corrected meanwhile is picked up. It logs each missing
// value and then throws, or else builds ServerURL and logs the connection line. Nothing is
// contacted here: the line reports the address taken from the settings.
void TF_Nota_Entrada_Novo::ValidaConfiguracaoXML() {
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->Open();
  // Without a parameter row each field counts as missing. Testing for the empty query first also
  // avoids reading a field of a record that does not exist.
  auto nulo = [this](const char* campo) {
    return Q_ParametrosEDoc->IsEmpty() || Q_ParametrosEDoc->FieldByName(campo)->IsNull();
  };
  bool falta = false;
  // The loop goes on after a missing setting, so one attempt shows the clerk the whole list of
  // gaps. A company without a parameter row gets all six lines.
  for (const auto& [campo, mensagem] : std::initializer_list<std::pair<const char*, const char*>>{
           {"XML_HOST", "Atenção! Host não configurado!"},
           {"XML_PORTA", "Atenção! Porta não configurada!"},
           {"XML_GRUPO", "Atenção! Grupo não configurado!"},
           {"XML_USUARIO", "Atenção! Usuario não configurado!"},
           {"XML_SENHA", "Atenção! Senha não configurada!"},
           {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}}) {
    if (nulo(campo)) {
      AdicionaMensagem(mensagem, clRed);
      falta = true;
    }
  }
  // The CNPJ is read with its own guard because the exception below uses it, and that exception is
  // also the outcome when there is no row.
  const std::string cnpj = Q_ParametrosEDoc->IsEmpty()
                               ? std::string()
                               : Q_ParametrosEDoc->FieldByName("CNPJ")->AsString();
  if (falta) throw Exception("Atenção! Host não configurado para CNPJ " + cnpj);
  const std::string host = Trim(Q_ParametrosEDoc->FieldByName("XML_HOST")->AsString());
  ServerURL = (Copy(host, 1, 4) == "http" ? host : "http://" + host) + ":" +
              Q_ParametrosEDoc->FieldByName("XML_PORTA")->AsString();
  AdicionaMensagem("Conectado no e-Doc (" + ServerURL + "). CNPJ: " + cnpj, clBlack);
}

// ---- selection ----------------------------------------------------------------------------

void TF_Nota_Entrada_Novo::MarcarTodosXML(int valor) {
  MarcaRegistros(Q_ImportaXML, "CHECK", valor);
}

// Each mark is flipped, so with documents 1 and 3 of four marked, the result is 2 and 4.
void TF_Nota_Entrada_Novo::InverterSelecaoXML() { InverteMarcas(Q_ImportaXML, "CHECK"); }

// Counts on the rows of the view and not on the dataset, so the current record does not move. Rows
// that hold no data, such as group headers, are skipped.
int TF_Nota_Entrada_Novo::QuantidadeSelecionada() {
  int n = 0;
  for (int i = 0; i < view_ImportacaoXml->RowCount(); ++i)
    if (view_ImportacaoXml->Rows(i).IsData && Celula(view_ImportacaoXml, i, "CHECK") == "1") ++n;
  return n;
}

// Applies the same tests as SelecionadosXML(true). The two have to stay equal, since
// b_importa_notaClick checks its limit with this count and then works through that list.
int TF_Nota_Entrada_Novo::QuantidadeSelecionadaAutorizada() {
  int n = 0;
  for (int i = 0; i < view_ImportacaoXml->RowCount(); ++i)
    if (view_ImportacaoXml->Rows(i).IsData && Celula(view_ImportacaoXml, i, "CHECK") == "1" &&
        Celula(view_ImportacaoXml, i, "SITUACAO") == "AUTORIZADA")
      ++n;
  return n;
}

// Returns copies of the cells, so the result stays valid when the list is reloaded or the marks
// change during a long run. For the same reason it does not follow such changes: a document
// downloaded meanwhile still carries its old XML state.
std::vector<TF_Nota_Entrada_Novo::DocumentoSelecionado> TF_Nota_Entrada_Novo::SelecionadosXML(
    bool soAutorizados) {
  std::vector<DocumentoSelecionado> r;
  for (int i = 0; i < view_ImportacaoXml->RowCount(); ++i) {
    if (!view_ImportacaoXml->Rows(i).IsData || Celula(view_ImportacaoXml, i, "CHECK") != "1")
      continue;
    // The values are assigned by position, so their order must follow the order of the fields in
    // DocumentoSelecionado. All of them are texts, and the compiler would not notice two swapped
    // ones.
    DocumentoSelecionado d{Celula(view_ImportacaoXml, i, "CHAVE"),
                           Celula(view_ImportacaoXml, i, "ESPECIE"),
                           Celula(view_ImportacaoXml, i, "ARQUIVO_XML_INVALIDO"),
                           Celula(view_ImportacaoXml, i, "XML"),
                           Celula(view_ImportacaoXml, i, "EVENTO"),
                           Celula(view_ImportacaoXml, i, "NNF"),
                           Celula(view_ImportacaoXml, i, "SITUACAO")};
    if (soAutorizados && d.situacao != "AUTORIZADA") continue;
    r.push_back(d);
  }
  return r;
}

// Compares the kind of the current record with every marked row, the unauthorised ones included.
// With an NFE row marked, marking a CTE row finds "NFE" different from "CTE", so the mark of the
// current record is taken back and the action ends. The cursor must therefore be on the row that
// was just changed.
void TF_Nota_Entrada_Novo::ValidaEspecieSelecionada(const std::string& especie) {
  for (const DocumentoSelecionado& d : SelecionadosXML(false)) {
    if (d.especie == especie) continue;
    AdicionaMensagem("Não é permitido selecionar NF-e e CTe simultaneamente!", clRed);
    // A field can be written only while its record is being edited. A change coming from the grid
    // may already have opened the edit, so Edit is called only from the browse state.
    if (Q_ImportaXML->State() == dsBrowse) Q_ImportaXML->Edit();
    Q_ImportaXML->FieldByName("CHECK")->SetValue(0);
    Q_ImportaXML->Post();
    Abort();
  }
}

void TF_Nota_Entrada_Novo::view_ImportacaoXmlCheckPropertiesEditValueChanged(TObject*) {
  // A closed or empty query has no current record whose kind could be read.
  if (Q_ImportaXML->Active() && !Q_ImportaXML->IsEmpty())
    ValidaEspecieSelecionada(Q_ImportaXML->FieldByName("ESPECIE")->AsString());
}

void TF_Nota_Entrada_Novo::b_SelecionarTodosClick(TObject*) { MarcarTodosXML(1); }
void TF_Nota_Entrada_Novo::b_DesmarcarTodosClick(TObject*) { MarcarTodosXML(0); }
void TF_Nota_Entrada_Novo::b_InverterSelecaoClick(TObject*) { InverterSelecaoXML(); }

// ---- row colours ----------------------------------------------------------------------------

void TF_Nota_Entrada_Novo::view_ImportacaoXmlCustomDrawCell(TcxGridDBTableView* Sender,
                                                            int RowIndex, TcxGridDBColumn*,
                                                            TcxCellStyle& Style, bool&) {
  // Starting from a plain style makes each cell's look depend on its own row only.
  Style.TextColor = clBlack;
  Style.Bold = false;
  Style.StrikeOut = false;
  // A document that is not authorised is just struck through. The early return means that neither
  // a legend colour nor the highlight of the selection is applied to it.
  if (UpperCase(Celula(Sender, RowIndex, "SITUACAO")) != "AUTORIZADA") {
    Style.StrikeOut = true;
    return;
  }
  const std::string m = Celula(Sender, RowIndex, "MDE"), x = Celula(Sender, RowIndex, "XML"),
                    c = Celula(Sender, RowIndex, "CADASTRADO"),
                    e = Celula(Sender, RowIndex, "EVENTO"),
                    s = Celula(Sender, RowIndex, "CIENCIAOPERACAO_CONFIRMADA");
  const bool manifestado = m == "Sim" || m == "Sim/Confirmado";
  TLabel* legenda = nullptr;
  // The first matching line wins. For example, event "2" makes the query return MDE "Sim"; with
  // XML "Não" and the confirmation at "S" the row takes the colour of lblManifestado. Event "1"
  // gives "Sim/Confirmado" and leads to lblManifestadoConfirmado. Once XML is "Sim", either one
  // becomes lblXMLBaixado. A manifest whose confirmation is still "N" falls to the last line and
  // shows as pending.
  if (m == "Não" && x == "Não" && c == "Não" && s == "N")
    legenda = lblPendente;
  else if (m == "Sim" && x == "Não" && c == "Não" && (e == "2" || e == "CC") && s == "S")
    legenda = lblManifestado;
  else if (m == "Sim/Confirmado" && x == "Não" && c == "Não" && (e == "1" || e == "CO") && s == "S")
    legenda = lblManifestadoConfirmado;
  else if (m == "Sim" && x == "Não" && c == "Não" &&
           (e == "3" || e == "4" || e == "DO" || e == "OR") && s == "S")
    legenda = lblManifestadoDesconhecimento;
  else if (manifestado && x == "Sim" && c == "Não" && s == "S")
    legenda = lblXMLBaixado;
  else if (manifestado && s == "N")
    legenda = lblPendente;
  // A combination that matches no legend keeps the black set at the top.
  if (legenda) Style.TextColor = legenda->Font.Color;
  // The focused row counts as selected even when it is not in the selection. This comes last
  // because white on navy has to replace the legend colour, which could be unreadable on the dark
  // background.
  bool selecionada = Sender->FocusedRowIndex() == RowIndex;
  for (int i = 0; i < Sender->SelectedRowCount(); ++i)
    if (Sender->SelectedRows(i).Index == RowIndex) selecionada = true;
  if (selecionada) {
    Style.TextColor = clWhite;
    Style.Color = clNavy;
  }
}

TcxEditRepositoryButtonItem* TF_Nota_Entrada_Novo::view_ImportacaoXmlMdeDescricaoGetProperties(
    int RowIndex) {
  // The query gives "Não" when the document has no manifest event. The null returned then makes
  // ComBotaoHistorico hide the button, as there is no history to open.
  const std::string m = Celula(view_ImportacaoXml, RowIndex, "MDE");
  return m == "Sim" || m == "Sim/Confirmado" ? cxEditRepository1ButtonItem1 : nullptr;
}

std::string TF_Nota_Entrada_Novo::view_ImportacaoXmlMdeDescricaoGetCellHint(int) {
  return "Clique aqui para visualizar os Detalhes da Manifestação";
}

// ---- ignoring, exporting ------------------------------------------------------------------

void TF_Nota_Entrada_Novo::cbExibiDocumentosImportacaoXmllgnoradaClick(TObject*) {
  // The list is read again only when this tab is in front and a company is chosen. In other cases
  // the click just swaps the buttons below, and the new state takes effect at the next opening of
  // the query.
  if (pgPrincipal->ActivePage() == tsImportacaoXML && EmpresaSelecionada() != 0)
    btnLocalizaClick(cbExibiDocumentosImportacaoXmllgnorada);
  const bool ignorados = cbExibiDocumentosImportacaoXmllgnorada->Checked();
  // Exactly one of the two buttons is visible after this, the one that makes sense for the
  // documents listed.
  btnIgnorarImportacao->SetVisible(!ignorados);
  btnDesfazerIgnorarImportacao->SetVisible(ignorados);
}

namespace {

// Works on the current record of the query, so the caller must have made sure that there is one.
void MarcaIgnorado(TQuery* q, int valor) {
  ExecutaSQL(kSqlIgnorarImportacao,
             {{"IGNORAR", Variant(valor)},
              {"id_mdeconsultaretorno", q->FieldByName("ID_MDECONSULTARETORNO")->Value()}});
}

}  // namespace

// Applies to the focused document, not to the marked ones. The search is run again afterwards
// because the document no longer satisfies the list's filter and has to leave it.
void TF_Nota_Entrada_Novo::btnIgnorarImportacaoClick(TObject* Sender) {
  if (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()) return;
  if (MessageDlg("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  MarcaIgnorado(Q_ImportaXML, 1);
  btnLocalizaClick(Sender);
}

// The reverse of the method above: the document goes back to 0, leaves the list of ignored ones,
// and appears again when the box is unmarked.
void TF_Nota_Entrada_Novo::btnDesfazerIgnorarImportacaoClick(TObject* Sender) {
  if (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()) return;
  if (MessageDlg("Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  MarcaIgnorado(Q_ImportaXML, 0);
  btnLocalizaClick(Sender);
}

void TF_Nota_Entrada_Novo::btnExportaExcelClick(TObject*) {
  if (Q_ImportaXML->Active() && !Q_ImportaXML->IsEmpty()) ExportaGridExcel(grd_ImportacaoXml);
}

// ---- forced download ------------------------------------------------------------------------

int TF_Nota_Entrada_Novo::BaixaXMLSelecionados() {
  TCursorTemporario espera;
  redtResultado->Clear();
  // Only marked documents that are authorised are taken. The list is fixed here, before the loop
  // starts logging, because each log line lets other events run.
  std::vector<DocumentoSelecionado> documentos = SelecionadosXML(true);
  redtResultado->Clear();
  // Accepts 1 to 50 documents. With none, or with 51, the reason is logged and the run stops
  // before the settings are read or anything is requested.
  if (documentos.empty() || documentos.size() > 50) {
    AdicionaMensagem(kMsgLimiteChaves, clRed);
    Abort();
  }
  ValidaConfiguracaoXML();
  // The positions run from zero, so five documents use 0 to 4 and the maximum is 4.
  ProgressBar1->Max = static_cast<int>(documentos.size()) - 1;
  ProgressBar1->Show();
  int exportados = 0;
  for (size_t i = 0; i < documentos.size(); ++i) {
    const DocumentoSelecionado& d = documentos[i];
    if (Trim(d.chave).empty()) continue;
    ProgressBar1->Position = static_cast<int>(i);
    // Reads the query at the moment of the call, so the same name gives the state before the
    // request and, after the reopening, the state after it. A key without a row yields empty
    // texts, which match neither "S" nor "N".
    auto resultado = [&](const char* campo) {
      return Q_ResultadoDownload->IsEmpty() ? std::string()
                                            : Q_ResultadoDownload->FieldByName(campo)->AsString();
    };
    // This first read saves a needless request: a document already exported, or already flagged as
    // invalid, goes straight to the evaluation below. A key without a row passes both tests and is
    // requested.
    ReabreComChave(Q_ResultadoDownload, d.chave);
    if (resultado("XML_EXPORTADO") != "S" && resultado("ARQUIVO_XML_INVALIDO") != "S") {
      AdicionaMensagem("Solicitando XML a Sefaz da chave'" + d.chave + "'. Aguarde...", clBlue);
      auto bloco = NovaQuery(kSqlExecutaMde);
      bloco->ParamByName("pn_cod_empresa").SetValue(static_cast<int>(EmpresaSelecionada()));
      bloco->ParamByName("pv_tipo_consulta").SetValue(Variant(d.especie));
      bloco->ParamByName("pv_chave").SetValue(Variant(d.chave));
      // These arguments are passed as null. A null carries no type of its own, so the text type is
      // declared explicitly for the binding.
      for (const char* vazio : {"pv_manifesto", "pv_justificativa", "pv_manifesto_terc"}) {
        bloco->ParamByName(vazio).SetDataType(ftString);
        bloco->ParamByName(vazio).SetValue(Variant());
      }
      bloco->ParamByName("pv_xml_invalido_resolve").SetValue(Variant(d.invalido));
      bloco->ExecSQL();
    }
    // The procedure returns nothing to this code; its outcome is visible only in the tables, so
    // the row has to be read again.
    ReabreComChave(Q_ResultadoDownload, d.chave);
    // The order of the tests matters: the invalid flag comes first because it decides whatever the
    // other two fields say. After it, downloaded "S" with exported "N" is a partial success that
    // is logged but not counted, and a missing row, with both texts empty, ends as no document
    // found. Only "S" in both fields raises the count.
    if (resultado("ARQUIVO_XML_INVALIDO") == "S") {
      AdicionaMensagem("XML não disponível!" + resultado("WEBSERVICE_RETORNO"), clRed);
    } else if (resultado("XML_DOWNLOAD") == "N" && resultado("XML_EXPORTADO") == "N") {
      AdicionaMensagem("XML não disponível ou com mais 6 meses de emissão.", clRed);
    } else if (resultado("XML_DOWNLOAD") == "S" && resultado("XML_EXPORTADO") == "N") {
      AdicionaMensagem(
          "XML Autorizado o uso da NF-e e importado com falha na exportação do arquivo,aguarde alguns minutos e solicite novamente.",
          clPurple);
    } else if (resultado("XML_DOWNLOAD") != "S" || resultado("XML_EXPORTADO") != "S") {
      AdicionaMensagem("Nenhum documento Encontrado.", clRed);
    } else {
      AdicionaMensagem("XML exportado com sucesso!", clGreen);
      ++exportados;
    }
  }
  ProgressBar1->Hide();
  // The list is not reloaded here, so its XML column still shows the old state; the message asks
  // the clerk to search again.
  if (exportados > 0)
    AdicionaMensagem(
        "Pelo menos um XML foi recebido, atualize a pesquisa (F3), e importe Notas de Entrada.",
        clBlue);
  return exportados;
}

void TF_Nota_Entrada_Novo::b_downloadClick(TObject*) { BaixaXMLSelecionados(); }

void TF_Nota_Entrada_Novo::cxButton1Click(TObject* Sender) {
  // What the list cannot generate (an NF-e of another layout than 4.00, a
  // CT-e kept in a file or a folder) the clerk loads on "Dados XML", which
  // opens the mapping form of the document's layout for the list's company;
  // the saved note then comes back to this list and its detail.
  if (EmpresaSelecionada() == 0) RecusaSemEmpresa();
  // This method uses a dialog that already exists and does not create one. When there is none, the
  // click has no effect.
  if (!F_Dados_XML_Novo) return;
  F_Dados_XML_Novo->ImportaXML(Sender, Variant(EmpresaSelecionada()));
  // A mapping form that left the list on this tab: the documents imported
  // leave it, as after the tab's own generation.
  if (pgPrincipal->ActivePage() == tsImportacaoXML) btnLocalizaClick(nullptr);
}

// ---- generating notes -------------------------------------------------------------------

void TF_Nota_Entrada_Novo::RetornaVersaoXML(const std::string& xml, const std::string& especie,
                                            std::string& versao) {
  // Cleared first, so an unknown layout comes back as an empty text and fails the callers'
  // comparisons. For an NF-e the attribute is searched as plain text anywhere in the document,
  // whereas for other kinds the XML is parsed and only the root element is asked.
  versao.clear();
  if (especie == "NFE") {
    if (xml.find("versao=\"2.00\"") != std::string::npos) {
      versao = "2.00";
      return;
    }
    // These two tests do not return, so the later one prevails: a text containing both 3.10 and
    // 4.00 is reported as 4.00. The 2.00 test above returns at once and wins over both.
    if (xml.find("versao=\"3.10\"") != std::string::npos) versao = "3.10";
    if (xml.find("versao=\"4.00\"") != std::string::npos) versao = "4.00";
    return;
  }
  versao = XmlDocument::Parse(xml).Root().Attribute("versao");
}

// The current mapping form on the document, shown to the clerk; the list
// owns it while it is open.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* TF_Nota_Entrada_Novo::CriaMapeamento(
    const std::string& xml, const std::string& especie, const std::string& chave) {
  // Relies on state that GeraNotaEntradaXML prepares: the open parameter query for the state and
  // codEmpresa for the company. Without a parameter row the state is passed empty.
  const std::string uf =
      Q_ParametrosEDoc->IsEmpty() ? std::string() : Q_ParametrosEDoc->FieldByName("UF")->AsString();
  return TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaParaDocumento(
      this, xml, especie, ValorOuZero(codEmpresa), uf, chave);
}

void TF_Nota_Entrada_Novo::MostraMapeamento(const std::string& xml, const std::string& especie,
                                            const std::string& chave) {
  auto* f = CriaMapeamento(xml, especie, chave);
  // Releases the form on every way out, including an exception raised while it is open.
  ScopeExit libera([f] { f->Free(); });
  f->ShowModal();
}

void TF_Nota_Entrada_Novo::CarregaXMLCTe(const std::string& xml, const std::string& especie) {
  std::string versao;
  RetornaVersaoXML(xml, especie, versao);
  // A CT-e is accepted in layouts 4.00 and 3.00, while the NF-e branch of GeraNotaEntradaXML takes
  // 4.00 only.
  if (versao != "4.00" && versao != "3.00") {
    AdicionaMensagem("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!",
                     clRed);
    Abort();
  }
  MostraMapeamento(xml, especie, "");
}

void TF_Nota_Entrada_Novo::GeraNotaEntradaXML(const Variant& empresa, const std::string& chave,
                                              const std::string& especie, const std::string&) {
  // Handles one document from its stored XML to the closed mapping form. The parameters are read
  // again and the company is stored first, because CriaMapeamento takes both from the members and
  // not from arguments.
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->Open();
  codEmpresa = empresa;
  // Any failure of the reading, the stops included, ends the run with its line.
  auto protegido = [&](const std::function<void()>& passo) {
    try {
      passo();
    } catch (const Exception& e) {
      AdicionaMensagem("Erro ao importar XML: " + e.Message() + " - Chave de Acesso: " + chave,
                       clRed);
      Abort();
    }
  };
  // Declared outside the guarded step because the NF-e branch below still needs the text.
  std::string xml;
  protegido([&] {
    auto q = AbreQuery(kSqlXmlDaChave, {{"CHAVE", Variant(Trim(chave))}});
    if (q->IsEmpty()) {
      AdicionaMensagem(
          "Erro ao importar XML do CTe: Chave de Acesso: " + chave + " não encontrada!", clRed);
      Abort();
    }
    xml = q->FieldByName("ARQUIVO_XML")->AsString();
    // For a CT-e the whole work, the modal form included, happens inside this step. An NF-e only
    // gets its XML loaded here and goes on below.
    if (especie == "CTE") CarregaXMLCTe(xml, especie);
  });
  if (especie == "NFE") {
    // The pointer is declared before the release and captured by reference because the form is
    // created later, inside the guarded step. If that step fails the pointer is still null and
    // there is nothing to free.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* f = nullptr;
    ScopeExit libera([&f] {
      if (f) f->Free();
    });
    protegido([&] {
      std::string versao;
      RetornaVersaoXML(xml, especie, versao);
      if (versao != "4.00") {
        AdicionaMensagem(
            "Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de "
            "Acesso: " +
                chave,
            clRed);
        Abort();
      }
      // The form is created before the remaining checks because the supplier lookup needs the
      // issuer's CNPJ, which is read from the form. It is shown only after they have passed.
      f = CriaMapeamento(xml, especie, chave);
    });
    // A note of this company may have been given the key since the list
    // was read.
    ReabreComChave(Q_ConsultaNota, Trim(chave), empresa);
    if (!Q_ConsultaNota->IsEmpty()) {
      AdicionaMensagem(
          "Uma nota de entrada com esta chave de acesso já existe cadastrada no "
          "sistema\r\rDocumento: " +
              Q_ConsultaNota->FieldByName("NOTA_ENTRADA")->AsString() + "\r" +
              "Data de Entrada: " + Q_ConsultaNota->FieldByName("DATA_ENTRADA")->AsString() + "\r" +
              "Chave de Acesso: " + chave,
          clRed);
      Abort();
    }
    // The issuer must be one of the plant's suppliers: the mapping screen
    // opens on that supplier, or the run stops naming the document.
    auto fornecedor = AbreQuery(kSqlFornecedorEmitente, {{"CGC", Variant(f->CNPJEmitente)}});
    if (fornecedor->IsEmpty()) {
      AdicionaMensagem("Fornecedor não cadastrado! Chave de Acesso: " + chave, clRed);
      Abort();
    }
    // Must be set before the form is shown. If the lookup finds several suppliers, the first row
    // is used.
    f->codigo_fornecedor = ValorOuZero(fornecedor->FieldByName("CODIGO_FORNECEDOR")->Value());
    // Guarded so that an error raised inside the form is logged with the document's key. The
    // checks above run outside the guard since they log their own line, and would otherwise be
    // reported twice.
    protegido([&] { f->ShowModal(); });
  }
  if (especie != "NFE" && especie != "CTE") {
    AdicionaMensagem(
        "Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de "
        "Acesso: " +
            chave,
        clRed);
    Abort();
  }
}

void TF_Nota_Entrada_Novo::b_importa_notaClick(TObject*) {
  // Counts the authorised marks only, so a selection made up entirely of other documents is
  // refused as empty. The range is 1 to 10, and both refusals come before the log is cleared or a
  // transaction is touched.
  const int n = QuantidadeSelecionadaAutorizada();
  if (n == 0) {
    AdicionaMensagem("Nenhuma nota foi selecionada para gerar a entrada!", clRed);
    Abort();
  }
  if (n > 10) {
    AdicionaMensagem("Não é permitido selecionar mais que 10 notas simultaneamente!", clRed);
    Abort();
  }
  TDatabase* banco = Q_ImportaXML->Database();
  // A transaction still open on the list's database is closed here, so the generation does not
  // start inside it. The query may have no database assigned, hence the null test.
  if (banco && banco->InTransaction()) banco->Commit();
  redtResultado->Clear();
  for (const DocumentoSelecionado& d : SelecionadosXML(true)) {
    bool gerou = false;
    // The state is the copy taken when the loop began, so a document without its XML is requested
    // here but not generated in this run; after a new search it can be selected again. The
    // download receives no key and works on the whole marked selection.
    if (d.xml == "Não") {
      AdicionaMensagem(
          "O XML está sendo baixado. É necessário aguardar o fim do download. Chave de acesso: " +
              d.chave,
          clBlue);
      BaixaXMLSelecionados();
      AdicionaMensagem("XML não encontrado! Chave de acesso: " + d.chave, clRed);
    } else if (d.evento == "3" || d.evento == "4" || d.evento == "DO" || d.evento == "OR" ||
               d.evento == "X") {
      // Events "3" and "DO", "4" and "OR", and "X" are refused: the company has declared that it
      // does not recognise or did not carry out the operation. A document without any event is not
      // held back by this test and goes on to the generation.
      AdicionaMensagem(
          "Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da "
          "Operação\", \"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: " +
              d.chave,
          clRed);
    } else {
      // The mapping form is modal, so the documents are handled one after another. An abort inside
      // is not caught here: it leaves the loop, and the documents still waiting are not processed.
      GeraNotaEntradaXML(Variant(EmpresaSelecionada()), d.chave, d.especie, d.documento);
      // Means that the mapping form ran to its end, not that the clerk saved a note, since the
      // call reports nothing back.
      gerou = true;
    }
    if (!gerou)
      AdicionaMensagem("Não foi gerado Entrada para a Chave de acesso: " + d.chave, clRed);
  }
  // The search leaves out documents whose key already has a note, so the ones just entered
  // disappear from the list.
  btnLocalizaClick(nullptr);
}

// ---- exporting the notes' XML files ------------------------------------------------------

void TF_Nota_Entrada_Novo::cxButton2Click(TObject*) {
  auto* dialogo = make<TF_Nota_Entrada_ExportarXml>(this, "F_Nota_Entrada_ExportarXml");
  F_Nota_Entrada_ExportarXml = dialogo;
  ScopeExit libera([dialogo] { dialogo->Free(); });
  dialogo->EmpresaLista = EmpresaSelecionada();
  // Both ends of the period receive the same day, with the time cut off, so the dialog opens on
  // the notes of a single day. Company and dates are in place before AtualizaDados is called.
  const std::string hoje = DateToStr(DateOf(DataHoraServidor()));
  dialogo->DataInicialEd->SetText(hoje);
  dialogo->DataFinalEd->SetText(hoje);
  dialogo->AtualizaDados();
  // The colours come from the filter boxes of the notes tab, so each state has the same colour on
  // both screens and is defined in one place.
  const std::pair<TLabel*, TCheckBox*> legendas[] = {
      {dialogo->lblAbertas, CkbAbertas},         {dialogo->lblAdvertencias, CkbAdvertencia},
      {dialogo->lblDivergentes, CkbDivergentes}, {dialogo->lblCanceladas, CkbCanceladas},
      {dialogo->lblDenegadas, CkbDenegadas},     {dialogo->lblFechadas, CkbFechadas}};
  for (const auto& [legenda, caixa] : legendas) legenda->Font.Color = caixa->Font.Color;
  TQuery* notas = dialogo->Q_Nota_Entrada;
  // The number mask applies only to this country code and only when a parameter row exists. The
  // Active tests come first because the conditions after them read the datasets; in the other
  // cases the field keeps its own format.
  if (Q_ConfigVorta->Active() &&
      ValorOuZero(Q_ConfigVorta->FieldByName("CODIGO_PAIS_EMPRESA")->Value()) == 5860 &&
      Q_NotaEntradaParametro->Active() && !Q_NotaEntradaParametro->IsEmpty()) {
    TField* numero = notas->FieldByName("NOTA_ENTRADA");
    numero->DisplayFormat =
        Q_NotaEntradaParametro->FieldByName("MASCARA_NUMERO_DOCUMENTO")->AsString();
    numero->EditMask = numero->DisplayFormat;
  }
  // FindField answers null for a field the query does not have, so a name missing from the query
  // is simply passed over. The format always shows two decimals and groups the thousands: 1234.5
  // appears as 1,234.50, with the separators of the regional settings.
  for (const char* campo : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS",
                            "VALOR_TOTAL", "VALOR_IPI", "VALOR_SERVICO", "VALOR_TITULO"})
    if (TField* f = notas->FindField(campo)) f->DisplayFormat = "###,###,##0.00";
  for (const char* campo :
       {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
    if (TField* f = notas->FindField(campo)) f->DisplayFormat = ",0.00";
  // The mask splits the 44 digits of the access key into its parts, from the state code to the
  // check digit. The "0" after it keeps the punctuation out of the stored value, so the field
  // still holds only digits, and "_" marks the empty places.
  if (TField* f = notas->FindField("CHAVE_ACESSO_NFE"))
    f->EditMask = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
  dialogo->ShowModal();
}

}  // namespace vorta
