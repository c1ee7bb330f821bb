#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"

#include <set>

#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "invoicing/U_Faturamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Forms.h"

namespace vorta {

TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio = nullptr;

namespace {

constexpr int kTagLacrado = 99;

TPanel* Painel(TComponent* owner, const char* nome, TWinControl* pai, int altura = 0) {
  auto* p = make<TPanel>(owner, nome, pai);
  p->Height = altura;
  return p;
}

TTabSheet* Pagina(TComponent* owner, const char* nome, TPageControl* pai, const char* titulo) {
  auto* t = make<TTabSheet>(owner, nome, pai);
  t->Caption = titulo;
  return t;
}

}  // namespace

TF_Faturamento_Detalhe_Romaneio::TF_Faturamento_Detalhe_Romaneio(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Romaneio";
  B_Novo->Hide();
  B_Novo->SetEnabled(false);
  auto botao = [this](const char* nome, const char* titulo) {
    auto* b = make<TSpeedButton>(this, nome, ToolBar1);
    b->Caption = titulo;
    b->Flat = true;
    return b;
  };
  btnImportarPesos = botao("btnImportarPesos", "Importar Pesos");
  btnCalcularFrete = botao("btnCalcularFrete", "Calcular Frete");
  btnFecharFrete = botao("btnFecharFrete", "Fechar Frete");
  btnEncerrar = botao("btnEncerrar", "&Fechar Romaneio");
  btnEncerrar->Hint = "Encerrar / Reabrir Encerramento do Frete";

  TDataSource* ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
  auto edit = [this, ds](const char* nome, TWinControl* pai, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, pai);
    if (ds) e->bind(ds, campo);
    return e;
  };
  auto pesquisa = [this](const char* nome, TWinControl* pai) {
    auto* b = make<TSpeedButton>(this, nome, pai);
    b->Flat = true;
    return b;
  };
  auto rotulo = [this](const char* nome, TWinControl* pai, const char* texto) {
    auto* l = make<TLabel>(this, nome, pai);
    l->Caption = texto;
    return l;
  };

  pgc_dados_gerais = make<TPageControl>(this, "pgc_dados_gerais", this);
  pgc_dados_gerais->Align = alClient;
  tbsDadosGerais = Pagina(this, "tbsDadosGerais", pgc_dados_gerais, "Dados Gerais");
  tbsFrete = Pagina(this, "tbsFrete", pgc_dados_gerais, "Frete");

  pnlCabecalho = Painel(this, "pnlCabecalho", tbsDadosGerais);
  pnlEsquerdo = Painel(this, "pnlEsquerdo", pnlCabecalho);
  pnlEsquerdo->Width = 560;
  pnlRomaneio = Painel(this, "pnlRomaneio", pnlEsquerdo);
  DBEdit1 = edit("DBEdit1", pnlRomaneio, "SEQUENCIAL_ROMANEIO");
  DBEdit1->SetEnabled(false);  // never unlocked by the seal lock, which takes only enabled ones
  DBEdit2 = edit("DBEdit2", pnlEsquerdo, "SEQUENCIAL_TRANSPORTADORA");
  b_transportadora = pesquisa("b_transportadora", pnlEsquerdo);
  DBEdit_RazaoSocial = edit("DBEdit_RazaoSocial", pnlEsquerdo, "RAZAO_SOCIAL");
  DBEdit_RazaoSocial->SetEnabled(false);
  DBLookupModalidadeFrete = make<TDBLookupComboBox>(this, "DBLookupModalidadeFrete", pnlEsquerdo);
  if (ds) DBLookupModalidadeFrete->bind(ds, "CODIGO_MODALIDADE_FRETE");
  lblPedidoCTe = rotulo("lblPedidoCTe", pnlEsquerdo, "Pedido CT-e");
  DBEdit_PedidoCTe = edit("DBEdit_PedidoCTe", pnlEsquerdo, "ID_CTE_PEDIDO");
  lblTipoOperacao = rotulo("lblTipoOperacao", pnlEsquerdo, "Tipo Operação");
  DBLookupTipoOperacao = make<TDBLookupComboBox>(this, "DBLookupTipoOperacao", pnlEsquerdo);
  if (ds) DBLookupTipoOperacao->bind(ds, "ID_TIPO_OPERACAO_TRANSP");
  lblCarregamento = rotulo("lblCarregamento", pnlEsquerdo, "Carregamento");
  DBEdit_Carregamento = edit("DBEdit_Carregamento", pnlEsquerdo, "CARREGAMENTO");

  pnlVeiculo = Painel(this, "pnlVeiculo", pnlEsquerdo);
  DBEdit7 = edit("DBEdit7", pnlVeiculo, "CODIGO_VEICULO");
  b_veiculo = pesquisa("b_veiculo", pnlVeiculo);
  DBEdit_Motorista = edit("DBEdit_Motorista", pnlVeiculo, "CODIGO_MOTORISTA");
  b_motorista = pesquisa("b_motorista", pnlVeiculo);
  DBEdit_Entregador = edit("DBEdit_Entregador", pnlVeiculo, "CODIGO_ENTREGADOR");
  b_entregador = pesquisa("b_entregador", pnlVeiculo);
  DBEdit_Entregador2 = edit("DBEdit_Entregador2", pnlVeiculo, "CODIGO_ENTREGADOR2");
  b_entregador2 = pesquisa("b_entregador2", pnlVeiculo);
  pnlPlaca = Painel(this, "pnlPlaca", pnlEsquerdo);
  DBEdit_Placa = edit("DBEdit_Placa", pnlPlaca, "PLACA_VEICULO");
  DBEdit_UF = edit("DBEdit_UF", pnlPlaca, "UF_PLACA");
  DBEdit_Carreta = edit("DBEdit_Carreta", pnlPlaca, "PLACA_CARRETA");
  DBEdit_Carreta2 = edit("DBEdit_Carreta2", pnlPlaca, "PLACA_CARRETA2");
  DBEdit13 = edit("DBEdit13", pnlPlaca, "ID_PESAGEM");
  btn_pesagem = pesquisa("btn_pesagem", pnlPlaca);
  DBEdit_Lacre = edit("DBEdit_Lacre", pnlEsquerdo, "NUMERO_LACRE");
  DBEdit_HorarioLacre = edit("DBEdit_HorarioLacre", pnlEsquerdo, "HORARIO_LACRE");
  DBEdit_Certificado = edit("DBEdit_Certificado", pnlEsquerdo, "NUMERO_CERTIFICADO");
  lblSeloFiscal = rotulo("lblSeloFiscal", pnlEsquerdo, "Selo Fiscal");
  DBEdit_SeloFiscalNumero = edit("DBEdit_SeloFiscalNumero", pnlEsquerdo, "SELO_FISCAL_NUMERO");
  DBEdit_SeloFiscalDigito = edit("DBEdit_SeloFiscalDigito", pnlEsquerdo, "SELO_FISCAL_DIGITO");
  lblSeloFiscalSerie = rotulo("lblSeloFiscalSerie", pnlEsquerdo, "Série");
  DBEdit_SeloFiscalSerie = edit("DBEdit_SeloFiscalSerie", pnlEsquerdo, "SELO_FISCAL_SERIE");

  pnlSetorEntrega = Painel(this, "pnlSetorEntrega", pnlCabecalho);
  DBEdit15 = edit("DBEdit15", pnlSetorEntrega, "CODIGO_SETOR_ENTREGA");
  b_setor_entrega = pesquisa("b_setor_entrega", pnlSetorEntrega);
  pnlGanchos = Painel(this, "pnlGanchos", pnlCabecalho, 41);
  DBEdit_Gancho = edit("DBEdit_Gancho", pnlGanchos, "QUANTIDADE_GANCHO");
  DBEdit_Pallet = edit("DBEdit_Pallet", pnlGanchos, "QUANTIDADE_PALLET");
  lblProgresso = rotulo("lblProgresso", pnlGanchos, "");
  pnlContainer = Painel(this, "pnlContainer", pnlCabecalho, 45);
  DBEdit_Container = edit("DBEdit_Container", pnlContainer, "NUMERO_CONTAINER");
  DBEdit_LacreAgencia = edit("DBEdit_LacreAgencia", pnlContainer, "NUMERO_LACRE_AGENCIA");
  DBEdit_LacreNavio = edit("DBEdit_LacreNavio", pnlContainer, "LACRE_NAVIO");
  DBEdit_LacreInspecao = edit("DBEdit_LacreInspecao", pnlContainer, "LACRE_INSPECAO");

  grpCredito = make<TGroupBox>(this, "grpCredito", tbsDadosGerais);
  grpCredito->Caption = "Situação do Cliente ";
  pnlVazio = Painel(this, "pnlVazio", tbsDadosGerais);
  chkImportarPesos = make<TCheckBox>(this, "chkImportarPesos", tbsDadosGerais);
  chkImportarPesos->Caption = "Importar Pesos";

  PageControl1 = make<TPageControl>(this, "PageControl1", tbsDadosGerais);
  PageControl1->Height = 310;
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  tbsPedidosSemLeitor = Pagina(this, "tbsPedidosSemLeitor", PageControl1, "Pedidos Sem Leitor");
  tbsPedidoSemLeitorUlvenor =
      Pagina(this, "tbsPedidoSemLeitorUlvenor", PageControl1, "Pedido Sem Leitor");
  tbsFretesPedidoManual = Pagina(this, "tbsFretesPedidoManual", PageControl1, "Fretes por Pedido");
  tbsCertificado = Pagina(this, "tbsCertificado", PageControl1, "Certificado Sanitário Nacional");
  tbsFretesPedidoAutomatico =
      Pagina(this, "tbsFretesPedidoAutomatico", PageControl1, "Fretes por Pedido");
  tbsExpedicaoArmazem = Pagina(this, "tbsExpedicaoArmazem", PageControl1, "Expedição Armazém");
  pgcArmazem = make<TPageControl>(this, "pgcArmazem", tbsExpedicaoArmazem);
  tbsPedidos = Pagina(this, "tbsPedidos", pgcArmazem, "Pedidos");
  tbsInconsistencias = Pagina(this, "tbsInconsistencias", pgcArmazem, "Inconsistências");
  btnImportar = make<TButton>(this, "btnImportar", tbsExpedicaoArmazem);
  btnImportar->Caption = "&Importar";
  tbsTransporte = Pagina(this, "tbsTransporte", PageControl1, "Transporte");
  pgcTransporte = make<TPageControl>(this, "pgcTransporte", tbsTransporte);
  tbsProdutoPredominante =
      Pagina(this, "tbsProdutoPredominante", pgcTransporte, "Produto Predominante");
  tbsValePedagio = Pagina(this, "tbsValePedagio", pgcTransporte, "Vale Pedágio");
  tbsPagamentoFrete = Pagina(this, "tbsPagamentoFrete", pgcTransporte, "Pagamento Frete");
  tbsRemessaFormacaoLote =
      Pagina(this, "tbsRemessaFormacaoLote", PageControl1, "Remessa Formação Lote");

  pnlFreteTela = Painel(this, "pnlFreteTela", tbsFrete);
  DBEdit_ValorFrete = edit("DBEdit_ValorFrete", pnlFreteTela, "VALOR_FRETE_TABELA");
  DBEdit_ValorDescarga = edit("DBEdit_ValorDescarga", pnlFreteTela, "VALOR_DESCARGA");
  DBEdit_ValorPedagio = edit("DBEdit_ValorPedagio", pnlFreteTela, "VALOR_PEDAGIO");
  DBEdit_ValorSeguro = edit("DBEdit_ValorSeguro", pnlFreteTela, "VALOR_SEGURO");
  btnAlterar = make<TButton>(this, "btnAlterar", pnlFreteTela);
  btnAlterar->Caption = "&Alterar";

  Q_Parametros = NovaQuery(
      "Q_Parametros",
      "SELECT P.IMPORTA_PESOS_PEDIDO, P.FECHAMENTO_FRETE_FATURAMENTO, P.CALCULA_FRETE_AUTOMATICO,\n"
      "       P.VALIDAR_TIPO_FRETE_ROMANEIO, P.UTILIZA_CONTROLE_CSN, PA.CODIGO_PAIS,\n"
      "       P.UTILIZA_SELO_FISCAL, P.DESABILITAR_PESAGEM_BALANCAO, P.RETENCAO_ICMS_FRETE,\n"
      "       P.RETENCAO_ICMS_FRETE_ALIQUOTA, P.RETENCAO_ICMS_FRETE_CFOP,\n"
      "       P.INF_NUMERO_LOTE_PRODUTO, NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE,\n"
      "       NVL(P.ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE,\n"
      "       P.LAYOUT_INTEGRACAO\n"
      "  FROM VORTA_VEN.PARAMETROS P, VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS PA\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      "   AND PA.ID_PAIS (+) = E.ID_PAIS");
  Q_ParametrosExportacao = NovaQuery("Q_ParametrosExportacao",
                                     "SELECT MASCARA_NUMERO_CONTAINER\n"
                                     "  FROM VORTA_VEN.PARAMETRO_EXPORTACAO\n"
                                     " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_PermissaoFuncionario =
      NovaQuery("Q_PermissaoFuncionario",
                "SELECT NVL(F.PERMITE_INF_QTDE_GANCHOS_ROMAN, 0) PERMITE_INF_QTDE_GANCHOS_ROMAN,\n"
                "       NVL(F.PERMITE_INF_QTDE_PALLET_ROMAN, 0) PERMITE_INF_QTDE_PALLET_ROMAN\n"
                "  FROM VORTA_RH.FUNCIONARIO F\n"
                " WHERE TRIM(UPPER(F.USERNAME)) = TRIM(UPPER(:USUARIO))");
  Q_Container = NovaQuery("Q_Container",
                          "SELECT C.NUMERO_CONTAINER\n"
                          "  FROM VORTA_VEN.CONTAINER C, VORTA_VEN.PEDIDO PD\n"
                          " WHERE PD.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\n"
                          "   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                          " ORDER BY C.ID_CONTAINER");
  Q_Item_Pedido = NovaQuery("Q_Item_Pedido",
                            "SELECT IP.*, PD.NUMERO_PEDIDO\n"
                            "  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD\n"
                            " WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
                            "   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                            " ORDER BY PD.NUMERO_PEDIDO, IP.SEQUENCIAL_ITEM_PEDIDO");
  DS_Item_Pedido = make<TDataSource>(this, "DS_Item_Pedido");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);

  FirstTabField = DBEdit2;
}

TF_Faturamento_Detalhe_Romaneio::~TF_Faturamento_Detalhe_Romaneio() {
  if (F_Faturamento_Detalhe_Romaneio == this) F_Faturamento_Detalhe_Romaneio = nullptr;
}

TQuery* TF_Faturamento_Detalhe_Romaneio::NovaQuery(const char* nome, const std::string& sql) {
  auto* q = make<TQuery>(this, nome);
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(sql);
  return q;
}

double TF_Faturamento_Detalhe_Romaneio::ParametroNumero(const char* campo) const {
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return 0;
  return Q_Parametros->FieldByName(campo)->AsFloat();
}

bool TF_Faturamento_Detalhe_Romaneio::RomaneioTemNotas() const {
  return MainTable->FieldByName("NOTAS_FISCAIS")->AsFloat() > 0;
}

std::string TF_Faturamento_Detalhe_Romaneio::MascaraPlaca(const std::string& uf) {
  static const std::set<std::string> kEstados = {
      "AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
      "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
  return kEstados.count(uf) ? "lll 9a99" : "lll9a99";
}

void TF_Faturamento_Detalhe_Romaneio::RemoveMascarasPlaca() {
  for (std::string* m : {&MascaraPlacaVeiculo, &MascaraCarreta, &MascaraCarreta2}) m->clear();
}

void TF_Faturamento_Detalhe_Romaneio::FormShow(TObject* Sender) {
  TQuery* romaneio = MainTable;
  auto campo = [romaneio](const char* nome) { return romaneio->FieldByName(nome); };
  const Variant numero = campo("SEQUENCIAL_ROMANEIO")->Value();
  const Variant empresa = campo("CODIGO_EMPRESA")->Value();

  MascaraPlacaVeiculo = MascaraPlaca(campo("UF_PLACA")->AsString());
  vCodigoModalidadeFrete = campo("CODIGO_MODALIDADE_FRETE")->IsNull()
                               ? 0
                               : campo("CODIGO_MODALIDADE_FRETE")->AsInteger();
  FirstTabField = DBEdit2;
  PageControl1->SetActivePageIndex(0);
  vCodigoVeiculoOld = campo("CODIGO_VEICULO")->AsFloat();

  TF_DetailGrid2::FormShow(Sender);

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

  v_pedido_exportacao = false;
  if (ParametroNumero("CODIGO_PAIS") != 55) {
    RemoveMascarasPlaca();
    v_pedido_exportacao = true;
  }

  std::string mascaraContainer =
      Q_ParametrosExportacao->IsEmpty()
          ? ""
          : Q_ParametrosExportacao->FieldByName("MASCARA_NUMERO_CONTAINER")->AsString();
  if (!mascaraContainer.empty()) MascaraContainer = mascaraContainer;

  const bool comPesagem = !campo("ID_PESAGEM")->IsNull();
  DBEdit_Placa->SetEnabled(!comPesagem);
  DBEdit_UF->SetEnabled(!comPesagem);

  ConfiguraModo();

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
  const bool temItens = !Q_Item_Pedido->IsEmpty();
  chkImportarPesos->SetVisible(temItens);
  btnImportarPesos->SetVisible(temItens);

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

  MostraPaginasInferiores();

  const std::string local = campo("LOCAL_EXPEDICAO")->AsString();
  tbsExpedicaoArmazem->TabVisible = local == "A" || local == "M";
  if (tbsExpedicaoArmazem->TabVisible) pgcArmazem->SetActivePage(tbsPedidos);

  TQuery* parametrosFaturamento = F_Faturamento->Q_Parametros;
  const bool solicitaPlaca =
      parametrosFaturamento->Active() && !parametrosFaturamento->IsEmpty() &&
      parametrosFaturamento->FieldByName("SOLICITA_PLACA_EXPEDICAO")->AsFloat() == 1;
  if (solicitaPlaca && comPesagem) {
    for (TControl* c :
         std::initializer_list<TControl*>{DBEdit13, btn_pesagem, DBEdit_Placa, DBEdit_UF}) {
      c->SetEnabled(false);
      c->Color = clMenu;
    }
  }

  usuario = UsuarioAtual();
  Q_PermissaoFuncionario->Close();
  Q_PermissaoFuncionario->ParamByName("USUARIO").SetValue(Variant(usuario));
  Q_PermissaoFuncionario->Open();
  auto permite = [this](const char* coluna) {
    return !Q_PermissaoFuncionario->IsEmpty() &&
           Q_PermissaoFuncionario->FieldByName(coluna)->AsFloat() != 0;
  };
  DBEdit_Gancho->SetEnabled(permite("PERMITE_INF_QTDE_GANCHOS_ROMAN"));
  DBEdit_Gancho->Color = DBEdit_Gancho->Enabled() ? clWindow : clBtnFace;
  DBEdit_Pallet->SetEnabled(permite("PERMITE_INF_QTDE_PALLET_ROMAN"));
  DBEdit_Pallet->Color = DBEdit_Pallet->Enabled() ? clWindow : clBtnFace;

  // The no-reader pages: items shipped by weighing.
  tbsPedidosSemLeitor->TabVisible = false;
  tbsPedidoSemLeitorUlvenor->TabVisible = false;
  bool porPesagem = false;
  for (int r = 0; r < Q_Item_Pedido->RecordCount() && !porPesagem; ++r)
    porPesagem = Q_Item_Pedido->RowValue(r, Q_Item_Pedido->FieldByName("MODO_EMBARQUE")->Index())
                     .AsString() == "B";
  if (porPesagem) {
    if (vRamoAtividade == "OUTR")
      tbsPedidoSemLeitorUlvenor->TabVisible = true;
    else
      tbsPedidosSemLeitor->TabVisible = true;
    grpCredito->Show();
  }

  ConfiguraRemessaFormacaoLote();
  MostraPaginasInferiores();
  if (!PageControl1->Visible()) {
    Height -= PageControl1->Height;
    if (pnlContainer->Visible()) Height += pnlContainer->Height;
  }

  DestacaCamposEditaveis();
  if (DBEdit2->Enabled() && DBEdit2->CanFocus()) DBEdit2->SetFocus();
  if (PageControl1->Visible()) PageControl1->SetActivePage(tbsPedidosSemLeitor);

  btnEncerrar->SetEnabled(campo("DATA_FATURAMENTO")->IsNull());
  BloqueiaRomaneioLacrado(campo("NUMERO_LACRE")->AsString());
  Application().ProcessMessages();
}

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
    btnFecharFrete->Hide();
    pnlSetorEntrega->Hide();
    vRamoAtividade = RamoAtividadeEmpresa(MainTable->FieldByName("CODIGO_EMPRESA")->AsInteger());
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
  btnFecharFrete->Show();
  pnlSetorEntrega->SetVisible(automatico);
  for (TDBEdit* e :
       {DBEdit_ValorFrete, DBEdit_ValorDescarga, DBEdit_ValorPedagio, DBEdit_ValorSeguro}) {
    e->ReadOnly = automatico;
    e->Color = automatico ? clBtnFace : clWindow;
  }
  btnAlterar->SetVisible(automatico);
  // Modalities whose freight is not the plant's hide the filler and, typed by
  // hand, lock the freight value.
  const char primeiro = std::to_string(vCodigoModalidadeFrete).front();
  const bool semFreteProprio =
      primeiro == '1' || primeiro == '2' || primeiro == '4' || primeiro == '9';
  if (semFreteProprio || primeiro == '0' || primeiro == '3') {
    pnlVazio->SetVisible(!semFreteProprio);
    if (!automatico) {
      DBEdit_ValorFrete->SetEnabled(!semFreteProprio);
      DBEdit_ValorFrete->Color = semFreteProprio ? clMenu : clWindow;
    }
  }
}

void TF_Faturamento_Detalhe_Romaneio::MostraPaginasInferiores() {
  bool algumaVisivel = false;
  for (int i = 0; i < PageControl1->PageCount(); ++i)
    algumaVisivel = algumaVisivel || PageControl1->Pages(i)->TabVisible;
  PageControl1->SetVisible(algumaVisivel);
  AjustaAlturaTela();
}

void TF_Faturamento_Detalhe_Romaneio::AjustaAlturaTela() {
  if (PageControl1->Visible()) {
    Height = 770;
    return;
  }
  Height = 460;
  if (pnlGanchos->Visible()) Height += pnlGanchos->Height;
  if (pnlContainer->Visible()) Height += pnlContainer->Height;
}

void TF_Faturamento_Detalhe_Romaneio::ConfiguraRemessaFormacaoLote() {
  auto lote = AbreQuery(
      "SELECT NVL(MAX(CP.VENDA_EXPORTACAO_LOTE), 0) VENDA_EXPORTACAO_LOTE\n"
      "  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP\n"
      " WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO",
      {{"SEQUENCIAL_ROMANEIO", MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
  tbsRemessaFormacaoLote->TabVisible = lote->Fields(0)->AsFloat() == 1;
  if (tbsRemessaFormacaoLote->TabVisible) PageControl1->SetActivePage(tbsRemessaFormacaoLote);
}

void TF_Faturamento_Detalhe_Romaneio::DestacaCamposEditaveis() {
  const bool semNotas = !RomaneioTemNotas();
  const std::set<TWinControl*> paineis = {pnlEsquerdo,  pnlVeiculo,  pnlGanchos,
                                          pnlContainer, pnlRomaneio, pnlPlaca};
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* controle = dynamic_cast<TControl*>(Components(i));
    if (!controle || !paineis.count(controle->Parent())) continue;
    if (controle->InheritsFrom("TDBEdit") || controle->InheritsFrom("TDBLookupComboBox"))
      controle->Color = semNotas ? clWindow : clMenu;
    else if (controle->InheritsFrom("TSpeedButton"))
      controle->SetEnabled(semNotas);
  }
}

void TF_Faturamento_Detalhe_Romaneio::BloqueiaRomaneioLacrado(const std::string& lacre) {
  const bool lacrado = !Trim(lacre).empty();
  for (TWinControl* area : std::initializer_list<TWinControl*>{
           pnlCabecalho, tbsFretesPedidoManual, tbsFretesPedidoAutomatico, tbsCertificado,
           tbsExpedicaoArmazem, tbsPedidos, tbsInconsistencias, tbsRemessaFormacaoLote,
           pnlFreteTela})
    HabilitaControlesMarcados(area, !lacrado, kTagLacrado);
  btnEncerrar->Caption = lacrado ? "&Reabrir Romaneio" : "&Fechar Romaneio";
  btnFecharFrete->SetEnabled(!lacrado);
}

void TF_Faturamento_Detalhe_Romaneio::PageControl1Change(TObject*) {
  if (PageControl1->ActivePage() == tbsTransporte) pgcTransporte->SetActivePageIndex(0);
}

void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(TObject* Sender) {
  // The invoicing screen's romaneio checks hold a real save to its detail rules.
  F_Faturamento->grava_romaneio = true;
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Faturamento_Detalhe_Romaneio::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  if (Q_Item_Pedido->State() == dsEdit || Q_Item_Pedido->State() == dsInsert) Q_Item_Pedido->Post();
}

}  // namespace vorta
