// The entry methods, creating, showing and closing the console, and the
// page set-up.
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/mdfe/MDFeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// Whether the company prints its notes on forms instead of issuing NF-e.
const char* const kUtilizaNFe = R"sql(
SELECT UTILIZA_NFE FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

// Whether the note is one of a cattle settlement whose purchase order has
// ICMS collection guides the company asks for: such a note must not be
// cancelled before its guides are removed.
const char* const kGuiaRecolhimentoAcerto = R"sql(
SELECT COUNT(G.NUMERO_GUIA) GUIAS
  FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN, VORTA_PEC.ACERTO A,
       VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P, VORTA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS G
 WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
   AND A.ID_ACERTO = AN.ID_ACERTO
   AND P.CODIGO_EMPRESA = :EMPRESA
   AND NVL(P.INFORMAR_GUIA_RECOLHIMENTO, 0) = 1
   AND G.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
)sql";

// Whether a cattle purchase order has ICMS collection guides the company asks for.
const char* const kGuiaRecolhimentoOrdem = R"sql(
SELECT COUNT(G.NUMERO_GUIA) GUIAS
  FROM VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P, VORTA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS G
 WHERE P.CODIGO_EMPRESA = :EMPRESA
   AND NVL(P.INFORMAR_GUIA_RECOLHIMENTO, 0) = 1
   AND G.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// A slaughter batch of the order's settlements reported in a SIGSIF
// statement of its slaughter day that is closed and not reopened.
const char* const kApuracaoAbateFechada = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_PEC.ACERTO A, VORTA_PEC.ACERTO_LOTE AL, VORTA_PEC.LOTE_ABATE L
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND AL.ID_ACERTO = A.ID_ACERTO
   AND L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
   AND EXISTS (SELECT 1
                 FROM VORTA_PCP.SIGSIF_APURACAO_ABATE S, VORTA_PCP.SIGSIF_APURACAO_ABATE_LOTE SL
                WHERE S.DATA_ABATE = L.DATA
                  AND S.FECHAMENTO_DATA IS NOT NULL
                  AND NVL(S.SITUACAO, ' ') <> 'A'
                  AND SL.ID_SIGSIF_APURACAO_ABATE = S.ID_SIGSIF_APURACAO_ABATE
                  AND SL.ID_LOTE_ABATE = L.ID_LOTE_ABATE)
)sql";

}  // namespace

// The base form is created first, then the flags start from a known state. The two V_ flags are
// raised by the entry methods below before the console is shown.
void TF_eDoc::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  FSemControle = false;
  vParametroDataFaturamento = 0;
  vDataFaturamento.clear();
  V_ValidaSigSifApuracaoFechamentoAbate = false;
  V_ExistGuiaRecolhimento = false;
}

// Leaves a single tab visible. The page is made visible in the loop before it is activated, since
// a hidden tab is no proper active page.
void TF_eDoc::mostraSomente(TTabSheet* pagina) {
  for (int i = 0; i < PageControl1->PageCount(); ++i) {
    TTabSheet* p = PageControl1->Pages(i);
    p->TabVisible = p == pagina;
  }
  PageControl1->SetActivePage(pagina);
}

// Chooses between the two layouts of the console. A company without a parameter row, or with
// UTILIZA_NFE other than 1, gets the form-printing layout and the manager is not contacted. The
// height passed in applies to the NF-e layout alone.
void TF_eDoc::aplicaUtilizaNFe(const Variant& empresa, int alturaComNFe) {
  Owned<TQuery> q = AbreQuery(kUtilizaNFe, {{"EMPRESA", empresa}});
  bool utilizaNFe = !q->IsEmpty() && ValorOuZero(q->FieldByName("UTILIZA_NFE")->Value()) == 1;
  if (!utilizaNFe) {
    Panel_ToolBar->SetVisible(false);
    lblInfoCertificado->SetVisible(false);
    lblInfoDataCertificado->SetVisible(false);
    Pnl_Impressao->SetVisible(true);
    // The toolbar is hidden in this layout, so its height is taken off the form.
    Height = 607 - Panel_ToolBar->Height;
    BtnCancelaFormulario->SetEnabled(false);
    return;
  }
  // This call also opens Q_Parametros, which the certificate check and the contingency reasons
  // below read.
  configurarConexaoManager();
  VerificaVencimentoCertificado("nfe");
  lblInfoCertificado->SetVisible(true);
  lblInfoDataCertificado->SetVisible(true);
  // configurarConexaoManager reports its errors without throwing, so the parameters may be closed
  // or empty here. The list of reasons is then loaded empty.
  carregarMotivosContingencia(
      Q_Parametros->Active() && !Q_Parametros->IsEmpty()
          ? Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString()
          : std::string());
  Panel_ToolBar->SetVisible(true);
  Pnl_Impressao->SetVisible(false);
  Height = alturaComNFe;
}

// Reads the two integration switches of the company. Just the value 1 turns one on; a null,
// another value or a missing row leaves it off.
void TF_eDoc::abrirParametrosVendas(const Variant& empresa) {
  Q_ParametrosVendas->Close();
  Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_ParametrosVendas->Open();
  auto ligado = [this](const char* campo) {
    return !Q_ParametrosVendas->IsEmpty() &&
           ValorOuZero(Q_ParametrosVendas->FieldByName(campo)->Value()) == 1;
  };
  utilizaSistemaMonitoramento = ligado("UTILIZA_MONITORAMENTO_VIAGEM");
  utilizaIntegracaoSafeTrace = ligado("INTEGRA_SAFE_TRACE");
}

// Opens one note, prepares the page for its company and shows the console modally. On return Nota
// carries the state of the note. If the note is not found, the method leaves after a warning,
// without showing the console or touching Nota.
void TF_eDoc::gerenciarNFe(int id_nota_fiscal, TNFe& Nota) {
  mostraSomente(TabSheetNFe);
  btnExportaRomaneioExcel->SetVisible(false);
  btnComprovante->SetVisible(true);
  PanelSelecao->SetVisible(false);

  Q_NFe->Close();
  Q_NFe->ParamByName("ID_NOTA_FISCAL").SetValue(Variant(id_nota_fiscal));
  Q_NFe->Open();
  Q_NFe->FieldByName("VALOR_TOTAL")->DisplayFormat = "#,0.00";
  // Stays null when there is no note, so the parameter queries below can still be opened before
  // the empty case is handled.
  const Variant empresa =
      Q_NFe->IsEmpty() ? Variant() : Q_NFe->FieldByName("CODIGO_EMPRESA")->Value();
  abrirParametros(empresa);
  abrirParametrosVendas(empresa);

  if (Q_NFe->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  GroupCancelamento->SetVisible(Q_NFe->FieldByName("SITUACAO")->AsString() == "C");
  aplicaUtilizaNFe(empresa, 605);
  // The guide count is taken for origin FE alone; for another origin the flag keeps the false it
  // was given earlier.
  if (Q_NFe->FieldByName("ORIGEM")->AsString() == "FE") {
    Owned<TQuery> guias =
        AbreQuery(kGuiaRecolhimentoAcerto,
                  {{"SEQUENCIAL_NOTA", Q_NFe->FieldByName("SEQUENCIAL_NOTA")->Value()},
                   {"EMPRESA", empresa}});
    V_ExistGuiaRecolhimento = ValorOuZero(guias->FieldByName("GUIAS")->Value()) > 0;
  }

  // Blocks until the console is closed. The values copied to Nota are read from Q_NFe after that,
  // not before.
  ShowModal();
  Nota.id_nota = Q_NFe->FieldByName("ID_NOTA_FISCAL")->AsInteger();
  Nota.situacao = Q_NFe->FieldByName("SITUACAO")->AsString();
  Nota.descricao_situacao = Q_NFe->FieldByName("SITUACAO_NOTA")->AsString();
  // The form may serve another note next, and one of another origin would not set this flag again.
  V_ExistGuiaRecolhimento = false;
}

// Manages the notes of a shipment together with its manifest. The list under key 14 is cleared on
// every way out, including the early return for an empty shipment and an exception.
void TF_eDoc::gerenciarRomaneio() {
  ScopeExit limpa([] {
    // This runs while the scope is being left, possibly because of another exception, so an error
    // from the clean-up is swallowed here.
    try {
      LimpaClausulaIn(14);
    } catch (const std::exception&) {
      // Leaving the console must not fail on the hand-over list.
    }
  });
  mostraSomente(TabSheetRomaneio);
  btnExportaRomaneioExcel->SetVisible(true);
  btnComprovante->SetVisible(true);
  Q_Romaneio->Close();
  Q_Romaneio->Open();
  Q_Romaneio->FieldByName("VALOR_TOTAL")->DisplayFormat = "#,0.00";
  Q_Romaneio->FieldByName("PESO_BRUTO")->DisplayFormat = "#,0.000";
  // Zero stands for no shipment selected.
  v_sequencial_romaneio_selecionado =
      Q_Romaneio->IsEmpty() ? 0 : Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  PanelSelecao->SetVisible(true);
  const Variant empresa =
      Q_Romaneio->IsEmpty() ? Variant() : Q_Romaneio->FieldByName("CODIGO_EMPRESA")->Value();
  abrirParametros(empresa);
  abrirParametrosVendas(empresa);
  // An empty shipment ends here without a message, unlike the note and the purchase order, and
  // before the manager is contacted.
  if (Q_Romaneio->IsEmpty()) return;
  // The shipment's manifest is managed beside its notes.
  static_cast<TMDFeTransmissao&>(operacoes(TTipoDocumentoEdoc::MDFe))
      .verificarMDFeViagem(v_sequencial_romaneio_selecionado, 0);
  aplicaUtilizaNFe(empresa, 600);
  ShowModal();
  // Rebuilds the mode box after the console closes, which also drops old disabled marks and
  // applies the FS-DA rule again.
  carregarModosNFe();
}

// Manages the notes of one cattle purchase order. It does not go through aplicaUtilizaNFe: the
// manager is configured whether or not the company uses NF-e, and the layout and height are left
// as they are.
void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra) {
  mostraSomente(TabSheetOrdemCompra);
  btnExportaRomaneioExcel->SetVisible(false);
  btnComprovante->SetVisible(false);
  // The order's documents are told apart by their numbers; the note's id
  // stays out of sight.
  for (int i = 0; i < DBTVOrdemCompra->ColumnCount(); ++i)
    if (DBTVOrdemCompra->Columns(i)->DataBinding.FieldName == "ID_NOTA_FISCAL")
      DBTVOrdemCompra->Columns(i)->Visible = false;
  Q_OrdemCompra->Close();
  Q_OrdemCompra->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(Variant(id_ordem_compra));
  Q_OrdemCompra->Open();
  Q_OrdemCompra->FieldByName("VALOR_TOTAL")->DisplayFormat = "#,0.00";
  // Clears what an earlier order may have left, before the empty case can return. The guard below
  // clears both flags again on the way out.
  V_ValidaSigSifApuracaoFechamentoAbate = false;
  V_ExistGuiaRecolhimento = false;
  PanelSelecao->SetVisible(true);
  ScopeExit limpa([this] {
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
  });
  if (Q_OrdemCompra->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  const Variant empresa = Q_OrdemCompra->FieldByName("CODIGO_EMPRESA")->Value();
  abrirParametrosVendas(empresa);
  // Opens Q_Parametros for the company of the active query, which is why abrirParametros is not
  // called here as in the other entry methods.
  configurarConexaoManager();
  VerificaVencimentoCertificado("nfe");
  carregarMotivosContingencia(
      Q_Parametros->Active() && !Q_Parametros->IsEmpty()
          ? Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString()
          : std::string());
  // Both flags are worked out once, before the console is shown, and hold the state found at that
  // moment for the whole session.
  V_ValidaSigSifApuracaoFechamentoAbate = existeApuracaoAbateFechada(id_ordem_compra);
  Owned<TQuery> guias =
      AbreQuery(kGuiaRecolhimentoOrdem,
                {{"EMPRESA", empresa}, {"ID_ORDEM_COMPRA_GADO", Variant(id_ordem_compra)}});
  V_ExistGuiaRecolhimento = ValorOuZero(guias->FieldByName("GUIAS")->Value()) > 0;
  ShowModal();
  carregarModosNFe();
}

// COUNT returns one row even when nothing matches, so the field can be read without an empty test.
// One batch in a closed statement is enough for true.
bool TF_eDoc::existeApuracaoAbateFechada(double IdOrdemCompraGado) {
  Owned<TQuery> q =
      AbreQuery(kApuracaoAbateFechada, {{"ID_ORDEM_COMPRA_GADO", Variant(IdOrdemCompraGado)}});
  return ValorOuZero(q->FieldByName("QUANTIDADE")->Value()) > 0;
}

// Contacts the manager, then sets the buttons, the contingency timer and the mode box for the
// active page. A communication failure raises a warning and FSemControle, but the form still opens
// and the rest of the set-up still runs.
void TF_eDoc::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // The alert starts hidden because TrataIndicadoresContingencia, called further down, may return
  // without touching it.
  pnlAlerta->SetVisible(false);
  pnlAlerta->SetEnabled(false);
  try {
    // The service asked follows the active page. Pages other than MDF-e and CT-e use the NF-e
    // service.
    const char* tipo = abaMDFeAtiva() ? "mdfe" : abaCTeAtiva() ? "cte" : "nfe";
    Manager.validaException(Manager.Get(std::string("/ManagerAPIWeb/") + tipo + "/modo"));
    // A CT-e service in contingency sets the mode box itself; the status is
    // asked only of one in normal mode.
    const bool normal =
        !abaCTeAtiva() ||
        static_cast<TCTeTransmissao&>(operacoes(TTipoDocumentoEdoc::CTe)).retornaModoCTe() ==
            "NORMAL";
    exibirFalhaComunicacao(false, "");
    // Being inside the try, an exception from the status query also counts as a communication
    // failure.
    if (normal) statusFacade();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    FSemControle = true;
    exibirFalhaComunicacao(
        true, "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.");
  }
  // A stand-alone note's authorised document ('A') goes with its sanitary
  // certificates and transit permits.
  const bool paginaNFe = PageControl1->ActivePage() == TabSheetNFe;
  btnCertificados->SetVisible(paginaNFe && Q_NFe->Active() && !Q_NFe->IsEmpty() &&
                              Q_NFe->FieldByName("ORIGEM")->AsString() == "A" &&
                              Q_NFe->FieldByName("SITUACAO")->AsString() == "A");
  TTabSheet* ativa = PageControl1->ActivePage();
  btnDocumentos->SetVisible(ativa == TabSheetNFe || ativa == TabSheetRomaneio ||
                            ativa == TabSheetViagem || ativa == TabSheetCTe ||
                            ativa == TabSheetNFSe);
  btnTermoCompromisso->SetVisible(ativa == TabSheetRomaneio);
  carregarPreferenciaImpressao();
  btnImprimeNota->SetEnabled(true);
  btnMonitoramento->SetVisible(utilizaSistemaMonitoramento);
  // This and the indicators below open Q_Parametros themselves if it is still closed and the
  // active query has a row.
  HabilitarControleContingenciaEPEC(true);
  TFormaEmissao forma;
  formaEmissaoAtual(forma);
  TrataIndicadoresContingencia(forma);
  TQuery* q = queryAtiva();
  // With no current document the company is null, which matches no parameter row, and
  // permiteContingenciaFSDA then answers that FS-DA is allowed.
  vPermiteContigenciaFSDA = permiteContingenciaFSDA(
      q && q->Active() && !q->IsEmpty() ? q->FieldByName("CODIGO_EMPRESA")->Value() : Variant());
  // The box was filled before the company's rule was known; the MDF-e's
  // contingency is not FS-DA.
  if (!vPermiteContigenciaFSDA && !abaMDFeAtiva()) desabilitarItemModo(1, true);
  // A drop-down list when FS-DA may be chosen; otherwise its entry is drawn
  // disabled and the box refuses it.
  comboModo->Style = csDropDownList;
}

// Saves the print preference that FormShow loads, so a choice made in this session is there the
// next time.
void TF_eDoc::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_Single_Form5::FormClose(Sender, Action);
  gravarPreferenciaImpressao();
  limparLog();
}

void TF_eDoc::PageControl1Change(TObject*) { configurarBotoesAba(); }

// The MDF-e and trip pages are set up by their own transmission classes. The shipment page is set
// up here in full, because the other pages may have changed the same buttons. The remaining pages
// are left as they are.
void TF_eDoc::configurarBotoesAba() {
  if (abaMDFeAtiva()) {
    static_cast<TMDFeTransmissao&>(operacoes(TTipoDocumentoEdoc::MDFe)).configurarBotoesMDFe();
    return;
  }
  if (PageControl1->ActivePage() == TabSheetViagem) {
    static_cast<TCTeTransmissao&>(operacoes(TTipoDocumentoEdoc::CTe)).configurarPaginaViagem();
    return;
  }
  if (PageControl1->ActivePage() != TabSheetRomaneio) return;
  btnExportaRomaneioExcel->SetVisible(true);
  btnComprovante->SetVisible(true);
  btnDocumentos->SetVisible(true);
  btnTermoCompromisso->SetVisible(true);
  btnPreview->SetVisible(true);
  btnExportaXML->SetVisible(true);
  btnInutiliza->SetVisible(true);
  btnEncerra->SetVisible(false);
  btnCertificados->SetVisible(false);
  LblDanfeDacte->Caption = "DAMDFE";
  LblDanfeDacte->Left = 273;
  btnImprime->Left = 274;
  // The connection comes first because it opens the parameters, from which carregarModosNFe takes
  // the SVC entry. The status comes last, so that it works on a box already filled.
  configurarConexaoManager();
  carregarModosNFe();
  statusFacade();
}

}  // namespace vorta
