// Opening the romaneio detail screen: the parameters read for the company,
// the closing or freight mode, the pages the romaneio needs and the lock of
// a sealed romaneio.
#include <set>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Forms.h"

namespace vorta {

using namespace detalhe_romaneio;

namespace {

// Controls the seal lock disables carry this tag, so that unsealing enables
// only what the lock took.
constexpr int kTagLacrado = 99;

// The outer join on PAIS keeps the parameter row of a company whose country is not filled in;
// CODIGO_PAIS then comes back null. The join to EMPRESA is an inner one, so without a company row
// the query is empty and ParametroNumero answers 0 for every column.
constexpr const char* kSqlParametros = R"sql(
SELECT P.IMPORTA_PESOS_PEDIDO, P.FECHAMENTO_FRETE_FATURAMENTO, P.CALCULA_FRETE_AUTOMATICO,
       P.VALIDAR_TIPO_FRETE_ROMANEIO, P.UTILIZA_CONTROLE_CSN, PA.CODIGO_PAIS,
       P.UTILIZA_SELO_FISCAL, P.DESABILITAR_PESAGEM_BALANCAO, P.RETENCAO_ICMS_FRETE,
       P.RETENCAO_ICMS_FRETE_ALIQUOTA, P.RETENCAO_ICMS_FRETE_CFOP,
       P.INF_NUMERO_LOTE_PRODUTO, NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE,
       NVL(P.ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE,
       P.LAYOUT_INTEGRACAO
  FROM VORTA_VEN.PARAMETROS P, VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS PA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
   AND PA.ID_PAIS (+) = E.ID_PAIS
)sql";

constexpr const char* kSqlParametrosExportacao = R"sql(
SELECT MASCARA_NUMERO_CONTAINER
  FROM VORTA_VEN.PARAMETRO_EXPORTACAO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Case and surrounding blanks are ignored on both sides, so " Maria " finds MARIA. A null
// permission reads as 0, which FormShow takes as not granted.
constexpr const char* kSqlPermissaoFuncionario = R"sql(
SELECT NVL(F.PERMITE_INF_QTDE_GANCHOS_ROMAN, 0) PERMITE_INF_QTDE_GANCHOS_ROMAN,
       NVL(F.PERMITE_INF_QTDE_PALLET_ROMAN, 0) PERMITE_INF_QTDE_PALLET_ROMAN
  FROM VORTA_RH.FUNCIONARIO F
 WHERE TRIM(UPPER(F.USERNAME)) = TRIM(UPPER(:USUARIO))
)sql";

// Containers hang on the orders, so the romaneio is reached through PEDIDO. The order by
// ID_CONTAINER fixes which row comes first, and FormShow copies just that one to the header.
constexpr const char* kSqlContainer = R"sql(
SELECT C.NUMERO_CONTAINER
  FROM VORTA_VEN.CONTAINER C, VORTA_VEN.PEDIDO PD
 WHERE PD.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO
   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY C.ID_CONTAINER
)sql";

// Whether the focused item went out in an export lot already.
constexpr const char* kSqlItemExportado = R"sql(
SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

}  // namespace

// Creates the queries without opening them. It has to run before FormShow and before any
// ParametroNumero call, since both use these pointers unchecked.
void TF_Faturamento_Detalhe_Romaneio::CriaParametros() {
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  Q_ParametrosExportacao = QueryDaTela(this, "Q_ParametrosExportacao", kSqlParametrosExportacao);
  Q_PermissaoFuncionario = QueryDaTela(this, "Q_PermissaoFuncionario", kSqlPermissaoFuncionario);
  Q_Container = QueryDaTela(this, "Q_Container", kSqlContainer);
}

// A closed or empty parameter query counts as 0, so flags compared with 1 read as off. The country
// test in FormShow goes the other way: 0 differs from 55, so a company without parameters is
// handled as an export.
double TF_Faturamento_Detalhe_Romaneio::ParametroNumero(const char* campo) const {
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return 0;
  return Q_Parametros->FieldByName(campo)->AsFloat();
}

bool TF_Faturamento_Detalhe_Romaneio::RomaneioTemNotas() const {
  return MainTable->FieldByName("NOTAS_FISCAIS")->AsFloat() > 0;
}

double TF_Faturamento_Detalhe_Romaneio::NumeroRomaneio() const {
  return MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
}

// The query must declare a SEQUENCIAL_ROMANEIO parameter. It is closed first because a new value
// takes effect when the query is opened again.
void TF_Faturamento_Detalhe_Romaneio::AbreComRomaneio(TQuery* q) {
  q->Close();
  q->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  q->Open();
}

// Saves what was typed so far and returns to edit mode, so the clerk can go on. Outside edit mode
// it does nothing, and a record that is merely being viewed is not put into edit.
void TF_Faturamento_Detalhe_Romaneio::GravaEEdita() {
  if (!EmEdicao(MainTable)) return;
  Grava();
  MainTable->Edit();
}

// The match is exact: "SP" gives the mask with a space, "lll 9a99", while an empty, foreign or
// lower-case code such as "sp" gives "lll9a99".
std::string TF_Faturamento_Detalhe_Romaneio::MascaraPlaca(const std::string& uf) {
  static const std::set<std::string> kEstados = {
      "AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
      "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
  return kEstados.count(uf) ? "lll 9a99" : "lll9a99";
}

// Clears the three plate masks but leaves MascaraContainer alone, then pushes the result to the
// edits. Calling it twice is harmless, which FormShow relies on when both the country and a client
// call for it.
void TF_Faturamento_Detalhe_Romaneio::RemoveMascarasPlaca() {
  for (std::string* m : {&MascaraPlacaVeiculo, &MascaraCarreta, &MascaraCarreta2}) m->clear();
  AplicaMascaras();
}

// The mask members have no effect on screen until this copies them to the edits, so call it after
// changing any of them.
void TF_Faturamento_Detalhe_Romaneio::AplicaMascaras() {
  DBEdit_Placa->EditMask = MascaraPlacaVeiculo;
  DBEdit_Carreta->EditMask = MascaraCarreta;
  DBEdit_Carreta2->EditMask = MascaraCarreta2;
  DBEdit_Container->EditMask = MascaraContainer;
}

// The order here matters: the parameters open before anything that asks ParametroNumero,
// ConfiguraModo runs before the choice of no-reader page, and the seal lock runs before the item
// columns. MainTable must already stand on the romaneio.
void TF_Faturamento_Detalhe_Romaneio::FormShow(TObject* Sender) {
  TQuery* romaneio = MainTable;
  auto campo = [romaneio](const char* nome) { return romaneio->FieldByName(nome); };
  const Variant numero = campo("SEQUENCIAL_ROMANEIO")->Value();
  const Variant empresa = campo("CODIGO_EMPRESA")->Value();

  MascaraPlacaVeiculo = MascaraPlaca(campo("UF_PLACA")->AsString());
  // The seal time is a time of day: "25:99" is refused as it is typed.
  campo("HORARIO_LACRE")->EditMask = kMascaraHorario;
  // A missing modality becomes 0, which ConfiguraModo handles as its own case through the leading
  // digit.
  vCodigoModalidadeFrete = campo("CODIGO_MODALIDADE_FRETE")->IsNull()
                               ? 0
                               : campo("CODIGO_MODALIDADE_FRETE")->AsInteger();
  FirstTabField = DBEdit2;
  PageControl1->SetActivePageIndex(0);
  vCodigoVeiculoOld = campo("CODIGO_VEICULO")->AsFloat();

  TF_DetailGrid2::FormShow(Sender);

  // Once notes exist, these three panels are disabled as a whole; DestacaCamposEditaveis later
  // handles the colours and the search buttons.
  const bool semNotas = !RomaneioTemNotas();
  for (TPanel* p : {pnlVeiculo, pnlGanchos, pnlContainer}) p->SetEnabled(semNotas);
  btnImportar->SetEnabled(F_Faturamento->cbPendentes->Checked());
  vExecutouAtualizacaoLimiteCredCliente = false;

  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_Parametros->Open();
  Q_ParametrosExportacao->Close();
  Q_ParametrosExportacao->ParamByName("CODIGO_EMPRESA").SetValue(Variant(F_Faturamento->empresa));
  Q_ParametrosExportacao->Open();
  MASK_CNPJ = ValorConfiguracao("MASCARA_CNPJ").AsString();
  Q_Certificado->Close();
  Q_Certificado->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(numero);
  Q_Certificado->Open();

  // Reset on each showing, as the two tests below can set the flag but not clear it.
  v_pedido_exportacao = false;
  if (ParametroNumero("CODIGO_PAIS") != 55) {
    RemoveMascarasPlaca();
    v_pedido_exportacao = true;
  }
  ConfiguraTipoOperacaoTransportadora();

  // The clients of the romaneio: the limit line's label, and a foreign one
  // makes the romaneio an export whose lot numbers are typed.
  AbreClienteRomaneio();
  for (Q_Cliente->First(); !Q_Cliente->Eof(); Q_Cliente->Next())
    if (Q_Cliente->FieldByName("TIPO_ENTIDADE")->AsString() == "E") {
      RemoveMascarasPlaca();
      v_pedido_exportacao = true;
      // Lot typing is opened here for a foreign client alone; the country test above marks the
      // export without touching this column. Whether the column shows at all is decided further
      // down by INF_NUMERO_LOTE_PRODUTO.
      grdItensDBTableView1NUMERO_LOTE_PRODUTO->Options.Editing = true;
    }

  std::string mascaraContainer =
      Q_ParametrosExportacao->IsEmpty()
          ? ""
          : Q_ParametrosExportacao->FieldByName("MASCARA_NUMERO_CONTAINER")->AsString();
  // An empty mask in the parameters keeps whatever MascaraContainer held before.
  if (!mascaraContainer.empty()) MascaraContainer = mascaraContainer;
  CarregaUFsPlaca(Q_UF, DBCombo_UF->Items);
  // When no foreign case was met, RemoveMascarasPlaca has not run, and this call is what brings
  // the plate mask chosen at the top to the edit. It also has to follow the container mask just
  // read.
  AplicaMascaras();

  // A romaneio tied to a weighing has its plate and state locked. If the plate is still blank, the
  // exit handler of DBEdit13 is run as though the clerk had just left that field.
  const bool comPesagem = !campo("ID_PESAGEM")->IsNull();
  DBEdit_Placa->SetEnabled(!comPesagem);
  DBCombo_UF->SetEnabled(!comPesagem);
  if (comPesagem && Trim(campo("PLACA_VEICULO")->AsString()).empty()) DBEdit13Exit(DBEdit13);

  // Needs the open parameters and vCodigoModalidadeFrete, and fills vRamoAtividade for the page
  // choice below.
  ConfiguraModo();
  AbreFrete();
  AbrePagamentoFrete();
  AbreValePedagio();

  // A null value and a failed read both end as 0, so a problem with this one parameter does not
  // stop the screen from opening.
  try {
    vUtilizaLimiteCreditoRpl = BuscaValorCampo("VORTA_VEN.PARAMETROS", "UTILIZA_LIMITE_CREDITO_RPL",
                                               "CODIGO_EMPRESA", EmpresaAtual());
    if (vUtilizaLimiteCreditoRpl.IsNull()) vUtilizaLimiteCreditoRpl = Variant(0);
  } catch (const Exception&) {
    vUtilizaLimiteCreditoRpl = Variant(0);
  }

  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(numero);
  Q_Item_Pedido->Open();
  AtualizaItensSemLeitorUlvenor();
  const bool temItens = !Q_Item_Pedido->IsEmpty();
  chkImportarPesos->SetVisible(temItens);
  btnImportarPesos->SetVisible(temItens);
  CheckBox1Click(chkImportarPesos);

  Q_Container->Close();
  Q_Container->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(numero);
  Q_Container->Open();
  if (!Q_Container->IsEmpty() || ValorConfiguracao("CODIGO_PAIS_EMPRESA").AsString() == "5860") {
    pnlContainer->Show();
    campo("NUMERO_CONTAINER")
        ->SetValue(Q_Container->IsEmpty() ? Variant()
                                          : Q_Container->FieldByName("NUMERO_CONTAINER")->Value());
  } else {
    pnlContainer->Hide();
  }

  // Both conditions are needed: with the parameter on, freight mode still hides the certificate
  // page and the loading field.
  const bool csn = ParametroNumero("UTILIZA_CONTROLE_CSN") == 1 && !F_Faturamento->frete;
  tbsCertificado->TabVisible = csn;
  lblCarregamento->SetVisible(csn);
  DBEdit_Carregamento->SetVisible(csn);

  const bool selo = ParametroNumero("UTILIZA_SELO_FISCAL") == 1;
  for (TControl* c : std::initializer_list<TControl*>{lblSeloFiscal, DBEdit_SeloFiscalNumero,
                                                      DBEdit_SeloFiscalDigito, lblSeloFiscalSerie,
                                                      DBEdit_SeloFiscalSerie})
    c->SetVisible(selo);
  if (selo) pnlEsquerdo->Width -= 22;

  DBEdit2Exit(DBEdit2);
  AbreCreditoCliente();

  MostraPaginasInferiores();

  const std::string local = campo("LOCAL_EXPEDICAO")->AsString();
  tbsExpedicaoArmazem->TabVisible = local == "A" || local == "M";
  if (tbsExpedicaoArmazem->TabVisible) pgcArmazem->SetActivePage(tbsPedidos);
  MostraSituacaoImportacao();
  DBEdit_NotaRetornoExit(DBEdit_NotaRetorno);

  usuario = UsuarioAtual();
  Q_PermissaoFuncionario->Close();
  Q_PermissaoFuncionario->ParamByName("USUARIO").SetValue(Variant(usuario));
  Q_PermissaoFuncionario->Open();
  // A user with no employee row gets neither permission.
  auto permite = [this](const char* coluna) {
    return !Q_PermissaoFuncionario->IsEmpty() &&
           Q_PermissaoFuncionario->FieldByName(coluna)->AsFloat() != 0;
  };
  DBEdit_Gancho->SetEnabled(permite("PERMITE_INF_QTDE_GANCHOS_ROMAN"));
  DBEdit_Gancho->Color = DBEdit_Gancho->Enabled() ? clWindow : clBtnFace;
  DBEdit_Pallet->SetEnabled(permite("PERMITE_INF_QTDE_PALLET_ROMAN"));
  DBEdit_Pallet->Color = DBEdit_Pallet->Enabled() ? clWindow : clBtnFace;

  // The flag is read from the item the query stands on, yet it sets editing for the whole column.
  grdItensDBTableView1QUANTIDADE_PESO_BRUTO->Options.Editing =
      Q_Item_Pedido->FieldByName("INF_PESO_BRUTO_FECHA_ROMANEIO")->AsFloat() != 0;
  grdItensDBTableView1NUMERO_LOTE_PRODUTO->Visible =
      ParametroNumero("INF_NUMERO_LOTE_PRODUTO") == 1;

  // The no-reader pages: items shipped by weighing.
  tbsPedidosSemLeitor->TabVisible = false;
  tbsPedidoSemLeitorUlvenor->TabVisible = false;
  bool porPesagem = false;
  // Rows are read by number instead of with Next, so the scan does not step the query away from
  // the current item that later tests read. It stops at the first item with mode "B".
  for (int r = 0; r < Q_Item_Pedido->RecordCount() && !porPesagem; ++r)
    porPesagem = Q_Item_Pedido->RowValue(r, Q_Item_Pedido->FieldByName("MODO_EMBARQUE")->Index())
                     .AsString() == "B";
  if (porPesagem) {
    // ConfiguraModo leaves vRamoAtividade empty in freight mode, so there the general no-reader
    // page is the one shown.
    if (vRamoAtividade == "OUTR")
      tbsPedidoSemLeitorUlvenor->TabVisible = true;
    else
      tbsPedidosSemLeitor->TabVisible = true;
    grpCredito->Show();
  }

  if (tbsTransporte->TabVisible) {
    Q_TipoCarga->Close();
    Q_TipoCarga->Open();
    if (!Trim(campo("CODIGO_PRODUTO")->AsString()).empty()) {
      lblNCM->Caption = BuscaNCMProduto(campo("CODIGO_PRODUTO")->Value());
      lblGTIN->Caption =
          BuscaGTINProduto(campo("CODIGO_PRODUTO")->Value(), Variant(F_Faturamento->empresa));
    }
    PreencheDadosTransporte();
  }

  ConfiguraRemessaFormacaoLote();
  // Repeated because the no-reader pages have changed since the first call. AjustaAlturaTela
  // starts from a fixed height, so a second call does not add up.
  MostraPaginasInferiores();
  if (!PageControl1->Visible()) {
    Height -= PageControl1->Height;
    if (pnlContainer->Visible()) Height += pnlContainer->Height;
  }

  DestacaCamposEditaveis();
  // A plant that asks the plate at the expedition takes the weighing and the
  // plate from the scale: locked after the header is coloured, which would
  // otherwise give the weighing search back to the clerk.
  TQuery* parametrosFaturamento = F_Faturamento->Q_Parametros;
  // The parameters of the invoicing screen may be closed or empty; either case counts as not
  // asking for the plate.
  const bool solicitaPlaca =
      parametrosFaturamento->Active() && !parametrosFaturamento->IsEmpty() &&
      parametrosFaturamento->FieldByName("SOLICITA_PLACA_EXPEDICAO")->AsFloat() == 1;
  if (solicitaPlaca && comPesagem) {
    for (TControl* c :
         std::initializer_list<TControl*>{DBEdit13, btn_pesagem, DBEdit_Placa, DBCombo_UF}) {
      c->SetEnabled(false);
      c->Color = clMenu;
    }
  }
  DBEdit2Exit(DBEdit2);
  if (DBEdit2->Enabled() && DBEdit2->CanFocus()) DBEdit2->SetFocus();
  if (PageControl1->Visible()) PageControl1->SetActivePage(tbsPedidosSemLeitor);

  btnEncerrar->SetEnabled(campo("DATA_FATURAMENTO")->IsNull());
  // Must come before the column tests below, because it sets the btnEncerrar caption they read to
  // tell sealed from open.
  BloqueiaRomaneioLacrado(campo("NUMERO_LACRE")->AsString());
  // For an indirect export sale, two things can lock the columns: the seal or an earlier export
  // lot. An unsealed item with one row in ITEM_PEDIDO_EXPORTACAO is locked; with none it stays
  // open. Other items depend on the seal alone.
  if (Q_Item_Pedido->FieldByName("VENDA_EXPORTACAO_INDIRETA")->AsFloat() != 1)
    HabilitaColunasItem(btnEncerrar->Caption == "&Fechar Romaneio");
  else
    HabilitaColunasItem(!ItemExportadoEmLote() && btnEncerrar->Caption != "&Reabrir Romaneio");
  Application().ProcessMessages();
}

// Other sales answer false without going to the database. The count query returns one row even
// when nothing matches, so the first field can be read without an empty check.
bool TF_Faturamento_Detalhe_Romaneio::ItemExportadoEmLote() {
  if (Q_Item_Pedido->IsEmpty() ||
      Q_Item_Pedido->FieldByName("VENDA_EXPORTACAO_INDIRETA")->AsFloat() != 1)
    return false;
  auto exportado =
      AbreQuery(kSqlItemExportado, {{"SEQUENCIAL_ITEM_PEDIDO",
                                     Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value()}});
  return exportado->Fields(0)->AsFloat() != 0;
}

// Sets the screen for one of two modes. Closing mode hides all freight controls and returns early;
// freight mode hides hooks and credit, and shows either the automatic or the manual freight page,
// not both.
void TF_Faturamento_Detalhe_Romaneio::ConfiguraModo() {
  const bool modoFrete = F_Faturamento->frete;
  vRamoAtividade.clear();
  if (!modoFrete) {
    pnlGanchos->Show();
    grpCredito->Show();
    tbsFrete->TabVisible = false;
    tbsFretesPedidoManual->TabVisible = false;
    tbsFretesPedidoAutomatico->TabVisible = false;
    btnCalcularFrete->Hide();
    b_FecharFrete->Hide();
    pnlSetorEntrega->Hide();
    vRamoAtividade = RamoAtividadeEmpresa(MainTable->FieldByName("CODIGO_EMPRESA")->AsInteger());
    if (ParametroNumero("IMPORTA_PESOS_PEDIDO") == 1) ImportaPesosPedidos();
    return;
  }
  const bool automatico = ParametroNumero("CALCULA_FRETE_AUTOMATICO") != 0;
  chkImportarPesos->Hide();
  btnImportarPesos->Hide();
  pnlGanchos->Hide();
  grpCredito->Hide();
  tbsFrete->TabVisible = true;
  tbsFretesPedidoAutomatico->TabVisible = automatico;
  tbsFretesPedidoManual->TabVisible = !automatico;
  btnCalcularFrete->SetVisible(automatico);
  b_FecharFrete->Show();
  pnlSetorEntrega->SetVisible(automatico);
  // With automatic calculation these amounts are read-only and grey, so they cannot be typed over.
  for (TDBEdit* e :
       {edtValorFrete, DBEdit_ValorDescarga, DBEdit_ValorPedagio, DBEdit_ValorSeguro}) {
    e->ReadOnly = automatico;
    e->Color = automatico ? clBtnFace : clWindow;
  }
  btnAlterar->SetVisible(automatico);
  // Modalities whose freight is not the plant's hide the filler and, typed by
  // hand, lock the freight value.
  const char primeiro = std::to_string(vCodigoModalidadeFrete).front();
  // The first digit of the modality decides: 12 gives '1', so the filler is hidden and a manual
  // freight value is locked; 0 or 30 shows the filler and opens the value. A code starting with 5
  // to 8 leaves both as they were.
  const bool semFreteProprio =
      primeiro == '1' || primeiro == '2' || primeiro == '4' || primeiro == '9';
  if (semFreteProprio || primeiro == '0' || primeiro == '3') {
    pnlVazio->SetVisible(!semFreteProprio);
    if (!automatico) {
      edtValorFrete->SetEnabled(!semFreteProprio);
      edtValorFrete->Color = semFreteProprio ? clMenu : clWindow;
    }
  }
}

// Call it after any change to a page's TabVisible: the page control shows if at least one page
// does, and the form height follows.
void TF_Faturamento_Detalhe_Romaneio::MostraPaginasInferiores() {
  bool algumaVisivel = false;
  for (int i = 0; i < PageControl1->PageCount(); ++i)
    algumaVisivel = algumaVisivel || PageControl1->Pages(i)->TabVisible;
  PageControl1->SetVisible(algumaVisivel);
  AjustaAlturaTela();
}

// With the pages shown the height is a fixed 770. Without them it grows from 460 by each visible
// panel: hooks of 40 and container of 30 give 530.
void TF_Faturamento_Detalhe_Romaneio::AjustaAlturaTela() {
  if (PageControl1->Visible()) {
    Height = 770;
    return;
  }
  Height = 460;
  if (pnlGanchos->Visible()) Height += pnlGanchos->Height;
  if (pnlContainer->Visible()) Height += pnlContainer->Height;
}

void TF_Faturamento_Detalhe_Romaneio::DestacaCamposEditaveis() {
  const bool semNotas = !RomaneioTemNotas();
  const std::set<TWinControl*> paineis = {pnlEsquerdo,  pnlVeiculo,  pnlGanchos,
                                          pnlContainer, pnlRomaneio, pnlPlaca};
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* controle = dynamic_cast<TControl*>(Components(i));
    // Looks at direct children of the listed panels; a control nested in a further container is
    // skipped. Edits and lookups are just recoloured here, while search buttons are really
    // disabled.
    if (!controle || !paineis.count(controle->Parent())) continue;
    if (controle->InheritsFrom("TDBEdit") || controle->InheritsFrom("TDBLookupComboBox"))
      controle->Color = semNotas ? clWindow : clMenu;
    else if (controle->InheritsFrom("TSpeedButton"))
      controle->SetEnabled(semNotas);
  }
  // The seal time is typed in a plain edit here: like the searches, it is
  // locked once the notes exist, not merely greyed.
  DBEdit_HorarioLacre->SetEnabled(semNotas);
}

// A seal of blanks counts as no seal. The caption set here doubles as the sealed state for
// FormShow, so changing its text means changing the comparisons there too.
void TF_Faturamento_Detalhe_Romaneio::BloqueiaRomaneioLacrado(const std::string& lacre) {
  const bool lacrado = !Trim(lacre).empty();
  for (TWinControl* area : std::initializer_list<TWinControl*>{
           pnlCabecalho, tbsFretesPedidoManual, tbsFretesPedidoAutomatico, tbsCertificado,
           tbsExpedicaoArmazem, tbsPedidos, tbsInconsistencias, tbsRemessaFormacaoLote,
           pnlFreteTela})
    HabilitaControlesMarcados(area, !lacrado, kTagLacrado);
  btnEncerrar->Caption = lacrado ? "&Reabrir Romaneio" : "&Fechar Romaneio";
  // Unsealed, the freight buttons follow the freight's own rules.
  if (lacrado)
    b_FecharFrete->SetEnabled(false);
  else if (F_Faturamento->frete && Q_Parametros->Active())
    HabilitaBotoesFrete();
  else
    b_FecharFrete->SetEnabled(true);
}

// Rereads data when the clerk turns to a page: the no-reader items for one, the cargo types for
// the transport page, which also returns to its first inner tab.
void TF_Faturamento_Detalhe_Romaneio::PageControl1Change(TObject*) {
  if (PageControl1->ActivePage() == tbsPedidoSemLeitorUlvenor) AtualizaItensSemLeitorUlvenor();
  if (PageControl1->ActivePage() != tbsTransporte) return;
  pgcTransporte->SetActivePageIndex(0);
  Q_TipoCarga->Close();
  Q_TipoCarga->Open();
}

}  // namespace vorta
