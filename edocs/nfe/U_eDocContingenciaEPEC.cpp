// The dialog of EPEC notes the authority has not authorised yet: the list,
// its selection and counters, and the transmission through the console's
// resolve, with or without regenerating the notes first.
#include "edocs/nfe/U_eDocContingenciaEPEC.h"

#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasReplicacao.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// The company's EPEC notes still waiting for the authority, and those this
// dialog handled (key 2) whatever their situation now.
const char* const kSqlNota = R"sql(
SELECT CASE WHEN NF.SITUACAO IN ('P', 'D', 'R') THEN 1 ELSE 0 END SEL,
       NVL(MD.CODIGO, '55') MODELO, V.ESPECIE, V.SERIE, V.NUMERO_DOCUMENTO,
       SUBSTR(VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,
       SUBSTR(VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,
       CP.DESCRICAO CATEGORIA, V.ID_ENTIDADE_DEST, EN.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST,
       V.NOME_DEST, V.DATA_EMISSAO, V.DATA_SAIDA_ENTRADA, V.VALOR_TOTAL,
       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') CRIACAO,
       NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA, V.TIPO_DOCUMENTO,
       NF.FORMA_EMISSAO, V.PESO_BRUTO, E.RAZAO_SOCIAL RAZAO
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V, VORTA_FIS.MODELO_DOCUMENTO_EFD MD,
       VORTA_VEN.ENTIDADE EN, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIS.EMPRESA E
 WHERE V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND MD.ID_MODELO_DOCUMENTO_EFD (+) = NF.ID_MODELO_DOCUMENTO_EFD
   AND EN.ID_ENTIDADE (+) = V.ID_ENTIDADE_DEST
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = V.CATEGORIA
   AND E.CODIGO_EMPRESA (+) = NF.CODIGO_EMPRESA
   AND NF.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND ((NF.FORMA_EMISSAO = 4 AND NF.SITUACAO IN ('P', 'R'))
        OR NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 2))
 ORDER BY V.NUMERO_DOCUMENTO
)sql";

// The source document of a note: the NF-e's own origin, else the outgoing
// note's ('A' invoiced, 'M' stand-alone).
const char* const kSqlOrigemNota = R"sql(
SELECT NF.ORIGEM ORIGEM_NFE, NS.ORIGEM ORIGEM_SAIDA,
       NVL(NF.SEQUENCIAL_NOTA, NS.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL_NOTA
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_MAT.NOTA_SAIDA NS
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND NS.ID_NOTA_FISCAL (+) = NF.ID_NOTA_FISCAL
)sql";

// The items of the source document, by its origin: invoiced ('F') and
// stand-alone ('A') outgoing notes, incoming notes ('ES'), a cattle
// settlement's note with its cattle by species ('FEA'), its lines by
// description ('FEM') or both ('FE'), a return to a supplier ('DE') with
// the cattle lines of the incoming notes it gives back, and the incoming note
// of a client's return ('DS') with the goods the return gives back.
const char* const kSqlItensOrigem = R"sql(
SELECT I.ID_ITEM_SAIDA_PRODUTO ITEM
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I
 WHERE :ORIGEM = 'F' AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
UNION ALL
SELECT S.SEQUENCIAL_ITEM_NOTA_SERVICO ITEM
  FROM VORTA_MAT.ITEM_NOTA_SERVICO S
 WHERE :ORIGEM = 'A' AND S.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
UNION ALL
SELECT E.SEQUENCIAL_ITEM_ENTRADA ITEM
  FROM VORTA_MAT.ITEM_ENTRADA E
 WHERE :ORIGEM = 'ES' AND E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
UNION ALL
SELECT IE.ID_ITEM_ESPECIE_NOTA ITEM
  FROM VORTA_PEC.ITEM_ESPECIE_NOTA IE
 WHERE :ORIGEM IN ('FEA', 'FE') AND IE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
UNION ALL
SELECT ID.ID_ITEM_DESCRICAO_NOTA ITEM
  FROM VORTA_PEC.ITEM_DESCRICAO_NOTA ID
 WHERE :ORIGEM IN ('FEM', 'FE') AND ID.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
UNION ALL
SELECT I.ID_ITEM_NOTA_DEVOLUCAO ITEM
  FROM VORTA_MAT.NOTA_DEVOLUCAO ND, VORTA_MAT.ENTRADA_NOTA_DEVOLUCAO EN,
       VORTA_PEC.ITEM_NOTA_DEVOLUCAO I
 WHERE :ORIGEM = 'DE'
   AND ND.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
   AND EN.ID_NOTA_DEVOLUCAO = ND.ID_NOTA_DEVOLUCAO
   AND I.ID_NOTA_DEVOLUCAO = ND.ID_NOTA_DEVOLUCAO
   AND I.SEQUENCIAL_NOTA_ENTRADA = EN.SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT I.ID_DEVOLUCAO_CLIENTE_ITEM ITEM
  FROM VORTA_VEN.DEVOLUCAO_CLIENTE DC, VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM I
 WHERE :ORIGEM = 'DS'
   AND DC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
   AND I.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE
)sql";

// Runs once per note and before kSqlGerarItemNFe, which runs once for each row of kSqlItensOrigem.
// All three get the same origin code from regerarNFe, so a new origin needs a branch in the items
// query as well.
const char* const kSqlGerarNFe = R"sql(
BEGIN VORTA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(:SEQUENCIAL_NOTA, :ORIGEM, 1); END;
)sql";

// ITEM is a key from a different table for each origin (an ITEM_SAIDA_PRODUTO key for 'F', an
// ITEM_ENTRADA key for 'ES'), so it means nothing without the ORIGEM passed beside it.
const char* const kSqlGerarItemNFe = R"sql(
BEGIN VORTA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(:ITEM, :ORIGEM, 1); END;
)sql";

// The default empty `dica` leaves ShowHint off, as the test looks at the first character only. The
// pointer is dereferenced, so a caller must pass a string and not null.
TSpeedButton* Botao(TF_eDocContingenciaEPEC* f, const char* nome, const char* titulo,
                    const char* dica = "") {
  TSpeedButton* b = make<TSpeedButton>(f, nome, f);
  b->Caption = titulo;
  b->Hint = dica;
  b->ShowHint = *dica != 0;
  return b;
}

// The constructor keeps the returned pointer only for the three labels whose caption changes
// during a run; the fixed titles are created and not referred to again.
TLabel* Rotulo(TF_eDocContingenciaEPEC* f, const char* nome, const char* titulo) {
  TLabel* l = make<TLabel>(f, nome, f);
  l->Caption = titulo;
  return l;
}

}  // namespace

// The owner must be an existing TF_eDoc: the cast to a reference throws std::bad_cast for another
// type of form, and the dialog is then not built. The console is held by reference, so it has to
// outlive the dialog.
TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(TComponent* owner)
    : TF_Single_Form5(owner), console_(dynamic_cast<TF_eDoc&>(*owner)) {
  SetName("F_eDocContingenciaEPEC");
  Caption = "Documentos em Contingência EPEC não Autorizados";
  Width = 900;
  Height = 500;

  Q_Nota = QueryDaTela(this, "Q_Nota", kSqlNota);
  // The selection is ticked in the grid and never written back.
  Q_Nota->CachedUpdates = true;
  Q_Nota->SetFieldType("SEL", ftFloat);
  // Bound at each opening, so the list follows the company the console shows at that moment. When
  // the console's parameters are closed or empty a null is bound; a comparison with null matches
  // no row, so the list opens empty, even for notes under key 2, because the company condition
  // applies to them too.
  Q_Nota->BeforeOpen = [this](TDataSet&) {
    TQuery& p = *console_.Q_Parametros;
    Q_Nota->ParamByName("CODIGO_EMPRESA")
        .SetValue(p.Active() && !p.IsEmpty() ? p.FieldByName("CODIGO_EMPRESA")->Value()
                                             : Variant());
  };
  // Hooked to the opening itself, so the counters are worked out again on each reload, whether it
  // comes from FormShow, the Localiza button or the end of a run.
  Q_Nota->AfterOpen = [this](TDataSet&) { Q_NotaAfterOpen(); };
  DS_Nota = FonteDe(this, "DS_Nota", Q_Nota);

  B_Grava = Botao(this, "B_Grava", "&Transmitir", "Transmitir NFe");
  SpeedButton1 = Botao(this, "SpeedButton1", "&Grava");
  b_Resolver = Botao(this, "b_Resolver", "&Resolver", "Resolver NFe");
  b_localiza = Botao(this, "b_localiza", "&Localiza");
  b_SelecionarTodos = Botao(this, "b_SelecionarTodos", "Selecionar Todos");
  b_DesmarcarTodos = Botao(this, "b_DesmarcarTodos", "Desmarcar Todos");
  b_InverterSelecao = Botao(this, "b_InverterSelecao", "Inverter Seleção");
  btnExportaRomaneioExcel =
      Botao(this, "btnExportaRomaneioExcel", "Exportar para Excel", "Exportar para Excel");
  btnExportaRomaneioExcel->SetVisible(false);
  // B_Grava and SpeedButton1 share one handler and both transmit the notes as they stand;
  // b_Resolver is the button that regenerates them first.
  B_Grava->OnClick = [this](TObject* s) { B_GravaClick(s); };
  SpeedButton1->OnClick = [this](TObject* s) { B_GravaClick(s); };
  b_Resolver->OnClick = [this](TObject* s) { b_ResolverClick(s); };
  b_localiza->OnClick = [this](TObject* s) { b_localizaClick(s); };
  b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
  btnExportaRomaneioExcel->OnClick = [this](TObject* s) { btnExportaRomaneioExcelClick(s); };

  Rotulo(this, "lblTransm", "Documentos Enviados:");
  lblTransmQTD = Rotulo(this, "lblTransmQTD", "");
  Rotulo(this, "lblAutorizados", "Autorizados:");
  lblAutorizadosQTD = Rotulo(this, "lblAutorizadosQTD", "");
  Rotulo(this, "lblErros", "Com Erro:");
  lblErrosQTD = Rotulo(this, "lblErrosQTD", "");

  cxGridNFe = make<TcxGrid>(this, "cxGridNFe", this);
  cxGridNFe->Align = alClient;
  cxGridNFeTB = make<TcxGridDBTableView>(this, "cxGridNFeTB");
  cxGridNFeTB->DataController.SetDataSource(DS_Nota);
  cxGridNFe->AddLevel(cxGridNFeTB);
  // The tick column has to be created before the others: habilitarControles finds it by its index
  // 0 and makes that column alone editable.
  TcxGridDBColumn* sel = cxGridNFeTB->CreateColumn("cxGridNFeTBsel");
  sel->DataBinding.FieldName = "SEL";
  sel->Properties.CheckBox = true;
  sel->Caption = "";
  for (auto [campo, titulo] :
       std::vector<std::pair<const char*, const char*>>{{"MODELO", "Mod."},
                                                        {"ESPECIE", "Esp."},
                                                        {"SERIE", "Serie "},
                                                        {"NUMERO_DOCUMENTO", "Documento"},
                                                        {"ID_NOTA_FISCAL", "Chave"},
                                                        {"MODO", "Modo "},
                                                        {"SITUACAO_NOTA", "Situação"},
                                                        {"CODIGO_ENTIDADE_DEST", "Destinatário"},
                                                        {"NOME_DEST", "Razão Social"},
                                                        {"DATA_EMISSAO", "Emissão"},
                                                        {"DATA_SAIDA_ENTRADA", "Saída/Entrada"},
                                                        {"VALOR_TOTAL", "Valor Total"},
                                                        {"CATEGORIA", "Categoria "},
                                                        {"CRIACAO", "Usuário Criação"},
                                                        {"CHAVE_ACESSO", "Chave de Acesso"}}) {
    TcxGridDBColumn* c = cxGridNFeTB->CreateColumn(std::string("cxGridNFeTB") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    // Only the tick can be changed in the grid; the other columns show what the query read.
    c->Options.Editing = false;
  }

  TGroupBox* progresso = make<TGroupBox>(this, "GroupProgresso", this);
  progresso->Caption = "Progresso";
  progresso->Align = alBottom;
  RichProgresso = make<TRichEdit>(this, "RichProgresso", progresso);
}

// Key 2 is emptied here and not at the start of a run, so the notes handled in successive runs of
// one dialog add up and stay listed together. Without this, notes left under the key earlier in
// the session would show up as handled here.
void TF_eDocContingenciaEPEC::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  vEnviandoSefaz = false;
  qtdEnvio = 0;
  LimpaClausulaIn(2);
}

// The first load comes after FormCreate has emptied key 2, so the list starts with just the
// company's pending EPEC notes.
void TF_eDocContingenciaEPEC::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  b_localizaClick(Sender);
}

// Closing first makes the query run again with the current company and key 2. Ticks made by hand
// are lost, because SEL is computed anew: 1 for situations P, D and R, 0 for the others. A note
// authorised by the last run therefore comes back unticked.
void TF_eDocContingenciaEPEC::b_localizaClick(TObject*) {
  Q_Nota->Close();
  Q_Nota->Open();
}

// Situations R and P count as errors and A as authorised; D counts in neither. An A or D row can
// only be here through key 2, since the query's other condition admits just P and R. With rows P,
// R, A and D the labels show 2 errors and 1 authorised.
void TF_eDocContingenciaEPEC::Q_NotaAfterOpen() {
  int erros = 0, autorizados = 0;
  const int situacao = Q_Nota->FieldByName("SITUACAO")->Index();
  // Rows are numbered from 1 and read by number, so the loop needs no First or Next on the dataset
  // the grid is bound to.
  for (int r = 1; r <= Q_Nota->RecordCount(); ++r) {
    const std::string s = Q_Nota->RowValue(r, situacao).AsString();
    if (s == "R" || s == "P") ++erros;
    if (s == "A") ++autorizados;
  }
  lblTransmQTD->Caption = IntToStr(qtdEnvio) + " / " + IntToStr(Q_Nota->RecordCount());
  lblAutorizadosQTD->Caption = IntToStr(autorizados);
  lblErrosQTD->Caption = IntToStr(erros);
}

// Called back by the console's resolve for a note it passes. The total is the number of listed
// notes, not of ticked ones: with 10 listed and 3 ticked the label goes from "1 / 10" to "3 / 10".
// The count stops at the total, and a call outside a run changes nothing.
void TF_eDocContingenciaEPEC::contaPassagem() {
  if (!vEnviandoSefaz) return;
  const int total = Q_Nota->Active() ? Q_Nota->RecordCount() : 0;
  if (qtdEnvio < total) ++qtdEnvio;
  lblTransmQTD->Caption = IntToStr(qtdEnvio) + " / " + IntToStr(total);
}

void TF_eDocContingenciaEPEC::marcarSelecao(int Modo) {
  if (!Q_Nota->Active()) Q_Nota->Open();
  Q_Nota->First();
  const int id = Q_Nota->FieldByName("ID_NOTA_FISCAL")->Index();
  // The keys are collected before anything is edited, because Locate below moves the current
  // record. Working by key, the loop does not depend on record numbers while it edits.
  std::vector<Variant> chaves;
  for (int recNo : cxGridNFeTB->DataRecNos()) chaves.push_back(Q_Nota->RowValue(recNo, id));
  Q_Nota->DisableControls();
  // Runs on every way out, so a failing Edit or Post does not leave the grid detached from its
  // data.
  ScopeExit controles([this] { Q_Nota->EnableControls(); });
  for (const Variant& chave : chaves) {
    if (!Q_Nota->Locate("ID_NOTA_FISCAL", chave)) continue;
    TField* sel = Q_Nota->FieldByName("SEL");
    // Mode 2 turns 1 into 0 and any other value into 1; modes 0 and 1 are themselves the value
    // written. Ticks 1, 0, 1 become 0, 1, 0 under mode 2.
    const int novo = Modo == 2 ? (ValorOuZero(sel->Value()) == 1 ? 0 : 1) : Modo;
    Q_Nota->Edit();
    sel->SetValue(Variant(novo));
    Q_Nota->Post();
  }
}

void TF_eDocContingenciaEPEC::b_SelecionarTodosClick(TObject*) { marcarSelecao(1); }
void TF_eDocContingenciaEPEC::b_DesmarcarTodosClick(TObject*) { marcarSelecao(0); }
void TF_eDocContingenciaEPEC::b_InverterSelecaoClick(TObject*) { marcarSelecao(2); }

void TF_eDocContingenciaEPEC::btnExportaRomaneioExcelClick(TObject*) {
  if (Q_Nota->Active() && !Q_Nota->IsEmpty()) ExportaGridExcel(cxGridNFe);
}

void TF_eDocContingenciaEPEC::B_GravaClick(TObject*) { processarNotas(false); }
void TF_eDocContingenciaEPEC::b_ResolverClick(TObject*) { processarNotas(true); }

// Also switches vEnviandoSefaz, the flag contaPassagem tests, so locking the buttons and counting
// the notes begin and end together.
void TF_eDocContingenciaEPEC::habilitarControles(bool Habilitar) {
  B_Grava->SetEnabled(Habilitar);
  SpeedButton1->SetEnabled(Habilitar);
  b_Resolver->SetEnabled(Habilitar);
  for (int i = 0; i < cxGridNFeTB->ColumnCount(); ++i)
    cxGridNFeTB->Columns(i)->Options.Editing = Habilitar && i == 0;
  vEnviandoSefaz = !Habilitar;
}

// The attributes are set before the line is added so that it takes them. A colour other than black
// also makes the text bold: the red waiting message is bold, the closing one plain.
void TF_eDocContingenciaEPEC::registrarLog(const std::string& Texto, TColor Cor) {
  RichProgresso->SelAttributes.Color = Cor;
  RichProgresso->SelAttributes.Bold = Cor != clBlack;
  RichProgresso->AddLine(Texto);
}

// Clears this dialog's log first, so the red waiting message gives way to the console's lines.
// Each line's attributes are copied before its text, which keeps the console's colours.
void TF_eDocContingenciaEPEC::copiarLogConsole() {
  RichProgresso->Lines.Clear();
  const TRichEdit& log = *console_.RichProgresso;
  for (int i = 0; i < log.Lines.Count(); ++i) {
    RichProgresso->SelAttributes = log.LineAttributes(i);
    RichProgresso->AddLine(log.Lines[i]);
  }
}

// Regenerates if asked, collects the ticked notes under keys 1 and 2, lets the console resolve key
// 1, then copies its log and reloads the list. The controls stay locked until the guard below
// runs, after the reload or when an exception leaves the method.
void TF_eDocContingenciaEPEC::processarNotas(bool Regerar) {
  habilitarControles(false);
  ScopeExit controles([this] {
    habilitarControles(true);
    if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
  });
  if (!Q_Nota->Active()) Q_Nota->Open();
  // Key 1 must hold this run's notes alone, or notes selected earlier would be transmitted with
  // them. Key 2 is deliberately not cleared with these two.
  LimpaClausulaIn(1);
  LimpaClausulaIn(10);
  const int sel = Q_Nota->FieldByName("SEL")->Index();
  const int id = Q_Nota->FieldByName("ID_NOTA_FISCAL")->Index();
  for (int r = 1; r <= Q_Nota->RecordCount(); ++r) {
    if (ValorOuZero(Q_Nota->RowValue(r, sel)) != 1) continue;
    const Variant nota = Q_Nota->RowValue(r, id);
    // Regeneration comes before the note enters the keys. If it raises, the loop ends there and
    // nothing is transmitted, though notes regenerated earlier in the loop keep their new data and
    // are already under key 2.
    if (Regerar) regerarNFe(nota);
    InsereClausulaIn(1, nota);
    InsereClausulaIn(2, nota);
  }
  // Reset once the ticks are read and before the resolve starts, so the callback counts this run
  // from 1.
  qtdEnvio = 0;
  RichProgresso->Lines.Clear();
  registrarLog("Aguarde o processamento em vermelho", clRed);
  // The console's resolve works through the ticked notes (key 1); each one
  // it passes moves the counter on.
  TQuery& selecao = *console_.Q_NFeSelecionada;
  // Reopened after key 1 is filled; a selection left open from before would still hold the earlier
  // notes.
  selecao.Close();
  selecao.Open();
  Q_Nota->First();
  // Emptied before the resolve, so that copiarLogConsole brings over the lines of this run and not
  // older ones.
  console_.limparLog();
  auto& nfe = dynamic_cast<TNFeTransmissao&>(console_.operacoes(TTipoDocumentoEdoc::NFe));
  nfe.resolverSelecao(selecao, [this](double) { contaPassagem(); });
  copiarLogConsole();
  registrarLog("Processo Concluído", clBlack);
  // The notes handled show their new situation; the counter keeps the run's.
  b_localizaClick(nullptr);
}

// Works out the origin, then rebuilds the note's header and its items in one transaction. A note
// the origin query does not find is left as it is, without an error, and processarNotas still
// transmits it.
void TF_eDocContingenciaEPEC::regerarNFe(const Variant& IdNotaFiscal) {
  Owned<TQuery> origem = AbreQuery(kSqlOrigemNota, {{"ID_NOTA_FISCAL", IdNotaFiscal}});
  if (origem->IsEmpty()) return;
  const Variant sequencial = origem->FieldByName("SEQUENCIAL_NOTA")->Value();
  std::string origemNFe = Trim(origem->FieldByName("ORIGEM_NFE")->AsString());
  // Used when the NF-e carries no origin of its own. The outgoing note's codes differ from those
  // the generators take: 'M' becomes "A", whose items come from ITEM_NOTA_SERVICO, and another
  // value, such as 'A', becomes "F", whose items come from ITEM_SAIDA_PRODUTO.
  if (origemNFe.empty() && !origem->FieldByName("ORIGEM_SAIDA")->IsNull())
    origemNFe = origem->FieldByName("ORIGEM_SAIDA")->AsString() == "M" ? "A" : "F";
  try {
    ComReplicacaoComoEstava([&] {
      NaTransacao(*DataModule_Library->Database1, [&] {
        HabilitaReplicacao();
        ExecutaSQL(kSqlGerarNFe, {{"SEQUENCIAL_NOTA", sequencial}, {"ORIGEM", Variant(origemNFe)}});
        Owned<TQuery> itens = AbreQuery(
            kSqlItensOrigem, {{"ORIGEM", Variant(origemNFe)}, {"SEQUENCIAL_NOTA", sequencial}});
        for (itens->First(); !itens->Eof(); itens->Next())
          ExecutaSQL(kSqlGerarItemNFe, {{"ITEM", itens->FieldByName("ITEM")->Value()},
                                        {"ORIGEM", Variant(origemNFe)}});
      });
    });
  } catch (const EAbort&) {
    // Handlers are tried in order, so this one stands before the general one: an EAbort goes on
    // with its own type and is not rewrapped as an Exception.
    throw;
  } catch (const std::exception& e) {
    // Other failures reach the caller as the platform's Exception, with the message kept and the
    // original type dropped.
    throw Exception(e.what());
  }
}

}  // namespace vorta
