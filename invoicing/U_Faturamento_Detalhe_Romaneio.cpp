#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"

#include <functional>
#include <set>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/U_Login_Confirmacao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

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
  CriaFrete();
  CriaTabelaFrete();
  CriaPagamentoFrete();
  CriaTransporte();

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
  AbreFrete();
  AbrePagamentoFrete();
  AbreValePedagio();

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
  // Unsealed, the freight buttons follow the freight's own rules.
  if (lacrado)
    btnFecharFrete->SetEnabled(false);
  else if (F_Faturamento->frete && Q_Parametros->Active())
    HabilitaBotoesFrete();
  else
    btnFecharFrete->SetEnabled(true);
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

// ---- freight ----------------------------------------------------------------------

namespace {

// Gross weight of an order: its items' weighed gross weight, else what they
// bill plus packaging and tare (bone-in cuts carry none).
constexpr const char* kPesoBrutoPedido =
    "(SELECT NVL(SUM(NVL(IP.QUANTIDADE_PESO_BRUTO, NVL(IP.QUANTIDADE_FATURAR, 0) +\n"
    "          CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0 ELSE\n"
    "            (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) +\n"
    "             NVL(EM.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0)) * NVL(IP.QUANTIDADE_FATURAR, 0)\n"
    "          END)), 0)\n"
    "   FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR, VORTA_VEN.EMBALAGEM EM\n"
    "  WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "    AND PR.SEQUENCIAL_PRODUTO (+) = IP.SEQUENCIAL_PRODUTO\n"
    "    AND EM.ID_EMBALAGEM (+) = PR.ID_EMBALAGEM)";

// One row per order of the romaneio, as both freight grids start from.
std::string PedidosDoRomaneio() {
  return std::string(
             "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL, C.CIDADE, C.UF,\n"
             "       R.FRETE, P.VALOR_FRETE, NVL(P.COBRAR_FRETE_VENDA, 0) HABILITA_FRETE_CLIENTE,\n"
             "       P.VALOR_FRETE_PAGAR, P.RATEIO_FRETE RATEIO_PEDIDO,\n"
             "       NVL(P.DESPESA_ADICIONAL, 0) DESPESA_ADICIONAL,\n"
             "       NVL((SELECT EQ.CAPACIDADE_CARGA FROM VORTA_FRO.EQUIPAMENTO EQ\n"
             "             WHERE EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO), 0) CAPACIDADE_CARGA,\n"
             "       ") +
         kPesoBrutoPedido +
         " PESO_BRUTO,\n"
         "       P.FRETE_BASE_ICMS_RETENCAO, P.FRETE_ALIQUOTA_ICMS_RETENCAO,\n"
         "       P.FRETE_VALOR_ICMS_RETENCAO, P.FRETE_CFOP_RETENCAO,\n"
         "       P.FRETE_VALOR_SERVICO_RETENCAO, CP.DESCRICAO CATEGORIA,\n"
         "       CASE WHEN C.UF <> E.UF THEN 1 ELSE 0 END PEDIDO_INTERESTADUAL\n"
         "  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ROMANEIO R, VORTA_FIN.CLIENTE C,\n"
         "       VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIS.EMPRESA E\n"
         " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
         "   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
         "   AND C.CODIGO_CLIENTE (+) = P.CODIGO_CLIENTE\n"
         "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "   AND E.CODIGO_EMPRESA = R.CODIGO_EMPRESA";
}

bool EmEdicao(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

void Formatos(TDataSet& ds, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* c : campos)
    if (TField* f = ds.FindField(c)) f->DisplayFormat = formato;
}

double Numero(TField* f) { return f->IsNull() ? 0 : f->AsFloat(); }

// Runs several writes as one: all of them or, on an error, none.
void EmTransacao(TQuery* qualquer, const std::function<void()>& escritas) {
  TDatabase* banco = qualquer->Database();
  const bool propria = !banco->InTransaction();
  if (propria) banco->StartTransaction();
  try {
    escritas();
  } catch (...) {
    if (propria && banco->InTransaction()) banco->Rollback();
    throw;
  }
  if (propria && banco->InTransaction()) banco->Commit();
}

}  // namespace

Variant TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar) {
  const double valor = Arredonda(2, FAliquota / 100 * FBase);
  if (pGravar) {
    auto q = NovaQuery({"UPDATE VORTA_VEN.PEDIDO SET",
                        "       FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO,",
                        "       FRETE_ALIQUOTA_ICMS_RETENCAO = :FRETE_ALIQUOTA_ICMS_RETENCAO,",
                        "       FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO,",
                        "       FRETE_CFOP_RETENCAO = :FRETE_CFOP_RETENCAO,",
                        "       FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO",
                        " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"});
    q->ParamByName("FRETE_BASE_ICMS_RETENCAO").SetValue(Variant(FBase));
    q->ParamByName("FRETE_ALIQUOTA_ICMS_RETENCAO").SetValue(Variant(FAliquota));
    q->ParamByName("FRETE_VALOR_ICMS_RETENCAO").SetValue(Variant(valor));
    q->ParamByName("FRETE_CFOP_RETENCAO").SetValue(Variant(FCFOP));
    q->ParamByName("FRETE_VALOR_SERVICO_RETENCAO").SetValue(Variant(FBase));
    q->ParamByName("SEQUENCIAL_PEDIDO").SetValue(Variant(FSeqPedido));
    q->ExecSQL();
  }
  return Variant(valor);
}

void TF_Faturamento_Detalhe_Romaneio::CriaFrete() {
  TDataSource* ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
  lblValorFrete = make<TLabel>(this, "lblValorFrete", pnlFreteTela);
  lblValorFrete->Caption = "Valor Frete (Kg)";
  DBEdit_ValorFrete->OnExit = [this](TObject* s) { edtValorFreteExit(s); };
  chkPagarEntrega = make<TcxDBCheckBox>(this, "chkPagarEntrega", pnlFreteTela);
  chkPagarEntrega->Caption = "Pagar Taxa No. Entregas";
  if (ds) chkPagarEntrega->bind(ds, "PAGAR_ENTREGA");
  btnCalcularFrete->OnClick = [this](TObject* s) { b_CalcularFreteClick(s); };
  btnFecharFrete->OnClick = [this](TObject* s) { b_FecharFreteClick(s); };
  btnAlterar->OnClick = [this](TObject* s) { b_AlterarFreteClick(s); };

  Q_PedidoFrete = NovaQuery(
      "Q_PedidoFrete",
      "SELECT /*PRG#4407*/ M.*, NVL(M.RATEIO_PEDIDO, 1) RATEIO_FRETE,\n"
      "       M.COBRAR_MAXIMO COBRAR_FRETE_VENDA,\n"
      "       ROUND(CASE WHEN M.PESO_BRUTO = 0 THEN 0\n"
      "                  WHEN M.PESO_BRUTO_TOTAL > M.CAPACIDADE_CARGA\n"
      "                    THEN NVL(M.VALOR_FRETE, 0) * M.PESO_BRUTO + M.DESPESA_ADICIONAL\n"
      "                  ELSE ROUND(M.TOTAL_FRETE_ROMANEIO / M.PESO_BRUTO_TOTAL * M.PESO_BRUTO\n"
      "                             + M.DESPESA_ADICIONAL, 2) END, 2) FRETE_PEDIDO\n"
      "  FROM (SELECT I.*, SUM(I.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,\n"
      "               SUM(I.DESPESA_ADICIONAL) OVER () DESPESA_ADICIONAL_TOTAL,\n"
      "               SUM(NVL(I.VALOR_FRETE_PAGAR, 0)) OVER () TOTAL_FRETE_PAGAR,\n"
      "               SUM(I.PEDIDO_INTERESTADUAL) OVER () POSSUI_PEDIDO_INTERESTADUAL,\n"
      "               MAX(I.HABILITA_FRETE_CLIENTE) OVER () COBRAR_MAXIMO,\n"
      "               NVL(I.VALOR_FRETE, 0) * NVL(I.CAPACIDADE_CARGA, 0) TOTAL_FRETE_ROMANEIO\n"
      "          FROM (" +
          PedidosDoRomaneio() +
          ") I) M\n"
          " ORDER BY M.NUMERO_PEDIDO");
  UPD_PedidoFrete = make<TUpdateSQL>(this, "UPD_PedidoFrete");
  UPD_PedidoFrete->ModifySQL.SetText(
      "update /*PRG#4407*/ VORTA_VEN.PEDIDO\n"
      "   set DESPESA_ADICIONAL = :DESPESA_ADICIONAL,\n"
      "       FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO,\n"
      "       FRETE_ALIQUOTA_ICMS_RETENCAO = :FRETE_ALIQUOTA_ICMS_RETENCAO,\n"
      "       FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO,\n"
      "       FRETE_CFOP_RETENCAO = :FRETE_CFOP_RETENCAO,\n"
      "       FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO,\n"
      "       VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE\n"
      " where SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
  Q_PedidoFrete->CachedUpdates = true;
  Q_PedidoFrete->UpdateObject = UPD_PedidoFrete;
  Q_PedidoFrete->AfterOpen = [this](TDataSet& d) { Q_PedidoFreteAfterOpen(d); };
  Q_PedidoFrete->BeforePost = [this](TDataSet& d) { Q_PedidoFreteBeforePost(d); };
  Q_PedidoFrete->AfterPost = [this](TDataSet& d) { Q_PedidoFreteAfterPost(d); };
  Q_PedidoFrete->AfterScroll = [this](TDataSet& d) { Q_PedidoFreteAfterScroll(d); };
  DS_PedidoFrete = make<TDataSource>(this, "DS_PedidoFrete");
  DS_PedidoFrete->SetDataSet(Q_PedidoFrete);

  Q_FretePedidoAutomatico =
      NovaQuery("Q_FretePedidoAutomatico",
                "SELECT /*PRG#4407*/ I.*, NVL(I.RATEIO_PEDIDO, 1) RATEIO_FRETE,\n"
                "       SUM(I.PEDIDO_INTERESTADUAL) OVER () POSSUI_FORA_ESTADO,\n"
                "       COUNT(*) OVER () QUANTIDADE_PEDIDO,\n"
                "       SUM(I.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,\n"
                "       SUM(NVL(I.VALOR_FRETE, 0)) OVER () VALOR_FRETE_TOTAL,\n"
                "       SUM(NVL(I.VALOR_FRETE_PAGAR, 0)) OVER () VALOR_FRETE_PAGAR_TOTAL,\n"
                "       MAX(I.HABILITA_FRETE_CLIENTE) OVER () COBRAR_FRETE_VENDA\n"
                "  FROM (" +
                    PedidosDoRomaneio() +
                    ") I\n"
                    " ORDER BY I.NUMERO_PEDIDO");
  UPD_FretePedidoAutomatico = make<TUpdateSQL>(this, "UPD_FretePedidoAutomatico");
  UPD_FretePedidoAutomatico->ModifySQL.SetText(
      "update VORTA_VEN.PEDIDO\n"
      "   set VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE\n"
      " where SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
  Q_FretePedidoAutomatico->CachedUpdates = true;
  Q_FretePedidoAutomatico->UpdateObject = UPD_FretePedidoAutomatico;
  Q_FretePedidoAutomatico->AfterOpen = [this](TDataSet& d) { Q_FretePedidoAutomaticoAfterOpen(d); };
  Q_FretePedidoAutomatico->AfterScroll = [this](TDataSet& d) {
    Q_FretePedidoAutomaticoAfterScroll(d);
  };
  Q_FretePedidoAutomatico->AfterPost = [this](TDataSet& d) { Q_FretePedidoAutomaticoAfterPost(d); };
  DS_FretePedidoAutomatico = make<TDataSource>(this, "DS_FretePedidoAutomatico");
  DS_FretePedidoAutomatico->SetDataSet(Q_FretePedidoAutomatico);

  Q_ValoresTelaAutomatico = NovaQuery(
      "Q_ValoresTelaAutomatico",
      "SELECT CASE WHEN NVL(T.UTILIZA_DESPESAS_DESCARGA, 0) = 1\n"
      "            THEN ROUND(NVL(T.VALOR_DESCARGA_TONELADA, 0) / 1000, 2) ELSE 0 END "
      "VALOR_DESCARGA,\n"
      "       CASE WHEN :QUANTIDADE_PEDIDO > NVL(T.QUANTIDADE_ENTREGA, 0) AND :PAGAR_ENTREGA = 1\n"
      "            THEN ROUND(NVL(T.VALOR_ENTREGA, 0) / 1000, 2) ELSE 0 END VALOR_ENTREGA,\n"
      "       DECODE(NVL(PI.TIPO_VALOR, 'P'), 'F', 'Valor Frete', 'P', 'Valor Frete (Kg)',\n"
      "              'C', 'Frete Combinado', 'M', 'Valor Frete (Km)') LABEL_FRETE,\n"
      "       NVL((SELECT F.VALOR FROM VORTA_VEN.PRECO_FRETE_DESTINO_FROTA F,\n"
      "                               VORTA_FRO.EQUIPAMENTO EQ\n"
      "             WHERE F.ID_PRECO_FRETE_DESTINO_ITEM = PI.ID_PRECO_FRETE_DESTINO_ITEM\n"
      "               AND EQ.CODIGO_EQUIPAMENTO = :CODIGO_VEICULO\n"
      "               AND F.TIPO_FROTA = EQ.CODIGO_TIPO), 0) VALOR_FRETE,\n"
      "       T.UTILIZA_DESPESAS_PEDAGIO, T.UTILIZA_DESPESAS_SEGURO, T.UTILIZA_DESPESAS_DESCARGA,\n"
      "       T.UTILIZA_DESPESAS_ADICIONAIS, T.PERMITE_ALTERAR_PEDAGIO, T.PERMITE_ALTERAR_SEGURO,\n"
      "       T.PERMITE_ALTERAR_DESCARGA, T.PERMITE_ALTERAR_DESP_ADICIO, T.VALOR_PEDAGIO,\n"
      "       T.VALOR_SEGURO, T.VALOR_DESPESAS_ADICIONAIS, T.VALOR_DESCARGA_TONELADA,\n"
      "       T.DESCONSIDERAR_CAPACIDADE\n"
      "  FROM VORTA_VEN.TRANSPORTADORA_FRETE_VENDA T, VORTA_VEN.CALCULO_FRETE C,\n"
      "       VORTA_VEN.PRECO_FRETE_DESTINO_ITEM PI\n"
      " WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
      "   AND C.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE\n"
      "   AND PI.ID_PRECO_FRETE_DESTINO (+) = C.ID_PRECO_FRETE_DESTINO\n"
      "   AND (PI.ID_SETOR_ENTREGA IS NULL OR PI.ID_SETOR_ENTREGA = :ID_SETOR_ENTREGA)");
  DS_ValoresTelaAutomatico = make<TDataSource>(this, "DS_ValoresTelaAutomatico");
  DS_ValoresTelaAutomatico->SetDataSet(Q_ValoresTelaAutomatico);
  Q_VerificaTipoTabelaFrete =
      NovaQuery("Q_VerificaTipoTabelaFrete",
                "SELECT PI.TIPO_VALOR\n"
                "  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.TRANSPORTADORA_FRETE_VENDA T,\n"
                "       VORTA_VEN.CALCULO_FRETE C, VORTA_VEN.PRECO_FRETE_DESTINO_ITEM PI\n"
                " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                "   AND T.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
                "   AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
                "   AND C.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE\n"
                "   AND PI.ID_PRECO_FRETE_DESTINO = C.ID_PRECO_FRETE_DESTINO\n"
                "   AND PI.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA");
  Q_Distancia_km = NovaQuery("Q_Distancia_km",
                             "SELECT ST.DISTANCIA_KM FROM VORTA_VEN.SETOR_ENTREGA ST\n"
                             " WHERE ST.CODIGO_SETOR_ENTREGA = :CODIGO_SETOR_ENTREGA");
  Q_ValorFrete = NovaQuery("Q_ValorFrete",
                           "SELECT R.VALOR_FRETE FROM VORTA_VEN.ROMANEIO R\n"
                           " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  DS_ValorFrete = make<TDataSource>(this, "DS_ValorFrete");
  DS_ValorFrete->SetDataSet(Q_ValorFrete);
  Q_PesoBruto = NovaQuery("Q_PesoBruto", std::string("SELECT NVL(SUM(") + kPesoBrutoPedido +
                                             "), 0) PESO_BRUTO,\n"
                                             "       (SELECT NVL(SUM(IP.QUANTIDADE_PESO), 0)\n"
                                             "          FROM VORTA_VEN.ITEM_PEDIDO IP,\n"
                                             "               VORTA_VEN.PEDIDO PD\n"
                                             "         WHERE IP.SEQUENCIAL_PEDIDO = "
                                             "PD.SEQUENCIAL_PEDIDO\n"
                                             "           AND PD.SEQUENCIAL_ROMANEIO = "
                                             ":SEQUENCIAL_ROMANEIO) PESO_LIQUIDO\n"
                                             "  FROM VORTA_VEN.PEDIDO P\n"
                                             " WHERE P.SEQUENCIAL_ROMANEIO = "
                                             ":SEQUENCIAL_ROMANEIO");
  Q_Funcionario =
      NovaQuery("Q_Funcionario",
                "SELECT NVL(F.PERMITE_FECHAMENTO_FRETE_VENDA, 0) PERMITE_FECHAMENTO_FRETE_VENDA\n"
                "  FROM VORTA_RH.FUNCIONARIO F\n"
                " WHERE TRIM(UPPER(F.USERNAME)) = TRIM(UPPER(:USUARIO))");

  Q_ModalidadePadrao =
      NovaQuery("Q_ModalidadePadrao",
                "SELECT M.CODIGO_MODALIDADE_FRETE,\n"
                "       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) "
                "DESCRICAO\n"
                "  FROM VORTA_FIS.MODALIDADE_FRETE_NFE M\n"
                " WHERE (M.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)\n"
                "        OR TO_NUMBER(SUBSTR(:VERSAO_XML_NFE, 1, 1)) > 3)\n"
                " ORDER BY M.CODIGO_MODALIDADE_FRETE");
  DS_ModalidadePadrao = make<TDataSource>(this, "DS_ModalidadePadrao");
  DS_ModalidadePadrao->SetDataSet(Q_ModalidadePadrao);
  DBLookupModalidadeFrete->ListSource = DS_ModalidadePadrao;
  DBLookupModalidadeFrete->KeyField = "CODIGO_MODALIDADE_FRETE";
  DBLookupModalidadeFrete->ListField = "DESCRICAO";

  DBEdit_ValorEntrega = make<TDBEdit>(this, "DBEdit_ValorEntrega", pnlFreteTela);
  DBEdit_ValorEntrega->bind(DS_ValoresTelaAutomatico, "VALOR_ENTREGA");
  DBEdit_ValorEntrega->ReadOnly = true;
  DBEdit_TotalFrete = make<TDBEdit>(this, "DBEdit_TotalFrete", pnlFreteTela);
  DBEdit_TotalFrete->bind(DS_ValorFrete, "VALOR_FRETE");
  DBEdit_TotalFrete->ReadOnly = true;

  struct Coluna {
    const char* campo;
    const char* titulo;
    bool editavel;
  };
  auto grade = [this](const char* nome, TTabSheet* pagina, TDataSource* fonte,
                      std::initializer_list<Coluna> colunas) {
    auto* grid = make<TcxGrid>(this, nome, pagina);
    grid->Align = alClient;
    auto* view = make<TcxGridDBTableView>(this, std::string(nome) + "DBTableView1");
    view->DataController.SetDataSource(fonte);
    for (const Coluna& c : colunas) {
      TcxGridDBColumn* col = view->CreateColumn();
      col->DataBinding.FieldName = c.campo;
      col->Caption = c.titulo;
      col->Options.Editing = c.editavel;
      if (std::string(c.campo) == "RATEIO_FRETE") col->Properties.CheckBox = true;
      if (std::string(c.campo) == "SEQUENCIAL_PEDIDO" ||
          std::string(c.campo) == "HABILITA_FRETE_CLIENTE")
        col->Visible = false;
    }
    grid->AddLevel(view);
    return std::pair{grid, view};
  };
  std::tie(cxGrid1, cxGrid1DBTableView1) =
      grade("cxGrid1", tbsFretesPedidoManual, DS_PedidoFrete,
            {{"SEQUENCIAL_PEDIDO", "Sequencial", false},
             {"NUMERO_PEDIDO", "Pedido", false},
             {"CATEGORIA", "Categoria", false},
             {"RAZAO_SOCIAL", "Cliente", false},
             {"CIDADE", "Cidade", false},
             {"DESPESA_ADICIONAL", "Despesas Adicionais", true},
             {"PESO_BRUTO", "Peso Bruto", false},
             {"VALOR_FRETE", "Frete à Receber Cliente", true},
             {"VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", false},
             {"RATEIO_FRETE", "Rateio Frete", true},
             {"FRETE_BASE_ICMS_RETENCAO", "Base Retenção ICMS", true},
             {"FRETE_ALIQUOTA_ICMS_RETENCAO", "Alíquota Retenção", true},
             {"FRETE_VALOR_ICMS_RETENCAO", "Valor ICMS Retido", false},
             {"FRETE_CFOP_RETENCAO", "Nat. Operação", true},
             {"HABILITA_FRETE_CLIENTE", "Habilita", false}});
  cxGrid1->OnEnter = [this](TObject* s) { cxGrid1Enter(s); };
  cxGrid1->OnExit = [this](TObject* s) { cxGrid1Exit(s); };
  std::tie(cxGridAutomatico, cxGridAutomaticoDBTableView1) =
      grade("cxGridAutomatico", tbsFretesPedidoAutomatico, DS_FretePedidoAutomatico,
            {{"NUMERO_PEDIDO", "Pedido", false},
             {"CATEGORIA", "Categoria", false},
             {"RAZAO_SOCIAL", "Cliente", false},
             {"CIDADE", "Cidade", false},
             {"DESPESA_ADICIONAL", "Despesas Adicionais", false},
             {"PESO_BRUTO", "Peso Bruto", false},
             {"VALOR_FRETE", "Frete à Receber Cliente", true},
             {"VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", false},
             {"RATEIO_FRETE", "Rateio Frete", true},
             {"HABILITA_FRETE_CLIENTE", "Habilita", false}});
}

void TF_Faturamento_Detalhe_Romaneio::CriaTabelaFrete() {
  Q_TabelaPreco = NovaQuery(
      "Q_TabelaPreco",
      std::string(
          "SELECT Y.*, Y.VALOR + Y.BONUS_KM + Y.BONUS_PESO VALOR_TOTAL_FRETE\n"
          "  FROM (SELECT X.*,\n"
          "               CASE WHEN X.TIPO_VALOR = 'K' THEN\n"
          "                 (SELECT MAX(FK.VALOR) FROM VORTA_VEN.PRECO_FRETE_FAIXA_KG FK\n"
          "                   WHERE FK.ID_PRECO_FRETE_DESTINO_FROTA = "
          "X.ID_PRECO_FRETE_DESTINO_FROTA\n"
          "                     AND X.PESO_LIQUIDO_ROMANEIO BETWEEN FK.FAIXA_KG_INICIAL\n"
          "                                                     AND FK.FAIXA_KG_FINAL)\n"
          "               ELSE X.VALOR_FROTA END VALOR,\n"
          "               CASE WHEN X.FAIXA_KM_INICIAL < :DISTANCIA_KM\n"
          "                 THEN NVL(X.VALOR_BONUS_KM, 0) * (:DISTANCIA_KM - X.FAIXA_KM_INICIAL)\n"
          "                 ELSE 0 END BONUS_KM,\n"
          "               CASE WHEN NVL(X.PESO_MAXIMO, 0) > 0 AND X.PESO_MAXIMO < "
          "X.PESO_BRUTO_ROMANEIO\n"
          "                 THEN NVL(X.VALOR_BONUS_KM_PESO, 0) * (:DISTANCIA_KM - "
          "X.FAIXA_KM_INICIAL)\n"
          "                 ELSE 0 END BONUS_PESO\n"
          "          FROM (SELECT PF.ID_PRECO_FRETE_DESTINO || ' - ' || PF.DESCRICAO "
          "DESCRICAO_TABELA,\n"
          "                       TF.DESCRICAO DESCRICAO_FROTA, P.TIPO_VALOR,\n"
          "                       DECODE(P.TIPO_VALOR, 'F', 'Valor Fechado', 'P', 'Peso',\n"
          "                              'C', 'Combinado', 'K', 'Faixa Kg', 'M', 'Faixa Km')\n"
          "                         DESCRICAO_TIPO_VALOR,\n"
          "                       E.CAPACIDADE_CARGA, TF.CAPACIDADE_KG, KM.FATOR, KM.TIPO,\n"
          "                       KM.VALOR_BONUS_KM, KM.VALOR_BONUS_KM_PESO, "
          "KM.FAIXA_KM_INICIAL,\n"
          "                       F.PESO_MAXIMO, F.VALOR VALOR_FROTA, "
          "F.ID_PRECO_FRETE_DESTINO_FROTA,\n"
          "                       R.CODIGO_VEICULO,\n"
          "                       (SELECT NVL(SUM(") +
          kPesoBrutoPedido +
          "), 0) FROM VORTA_VEN.PEDIDO P\n"
          "                         WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)\n"
          "                         PESO_BRUTO_ROMANEIO,\n"
          "                       (SELECT NVL(SUM(IP.QUANTIDADE_PESO), 0)\n"
          "                          FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD\n"
          "                         WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
          "                           AND PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)\n"
          "                         PESO_LIQUIDO_ROMANEIO\n"
          "                  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.TRANSPORTADORA_FRETE_VENDA T,\n"
          "                       VORTA_VEN.CALCULO_FRETE C, VORTA_VEN.PRECO_FRETE_DESTINO PF,\n"
          "                       VORTA_VEN.PRECO_FRETE_DESTINO_ITEM P, VORTA_FRO.EQUIPAMENTO E,\n"
          "                       VORTA_VEN.PRECO_FRETE_DESTINO_FROTA F,\n"
          "                       VORTA_VEN.PRECO_FRETE_FAIXA_KM KM, VORTA_FRO.TIPO_FROTA TF\n"
          "                 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
          "                   AND T.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
          "                   AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
          // A romaneio that hands its load over, or the one that takes it, is
          // priced by the carrier's transshipment calculation.
          "                   AND C.ID_CALCULO_FRETE =\n"
          "                       CASE WHEN NVL(R.TRANSBORDO_CARGA, 0) = 0\n"
          "                             AND NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0\n"
          "                            THEN T.ID_CALCULO_FRETE ELSE T.ID_CALCULO_TRANSBORDO END\n"
          "                   AND PF.ID_PRECO_FRETE_DESTINO = C.ID_PRECO_FRETE_DESTINO\n"
          "                   AND P.ID_PRECO_FRETE_DESTINO = PF.ID_PRECO_FRETE_DESTINO\n"
          "                   AND ((NVL(R.TRANSBORDO_CARGA, 0) = 0\n"
          "                         AND NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 1\n"
          "                         AND P.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA)\n"
          "                     OR ((NVL(R.TRANSBORDO_CARGA, 0) = 1\n"
          "                          OR NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0)\n"
          "                         AND P.ID_SETOR_ENTREGA IN\n"
          "                             (SELECT NVL(RO.ID_SETOR_ENTREGA, CLI.ID_SETOR_ENTREGA)\n"
          "                                FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO,\n"
          "                                     VORTA_FIN.CLIENTE CLI\n"
          "                               WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
          "                                 AND (RO.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
          "                                      OR RO.SEQUENCIAL_ROMANEIO_MESTRE =\n"
          "                                         R.SEQUENCIAL_ROMANEIO)\n"
          "                                 AND CLI.CODIGO_CLIENTE = PD.CODIGO_CLIENTE)))\n"
          "                   AND E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
          "                   AND F.ID_PRECO_FRETE_DESTINO_ITEM = P.ID_PRECO_FRETE_DESTINO_ITEM\n"
          "                   AND F.TIPO_FROTA = E.CODIGO_TIPO\n"
          "                   AND KM.ID_PRECO_FRETE_DESTINO_FROTA = "
          "F.ID_PRECO_FRETE_DESTINO_FROTA\n"
          "                   AND :DISTANCIA_KM BETWEEN KM.FAIXA_KM_INICIAL AND "
          "KM.FAIXA_KM_FINAL\n"
          "                   AND TF.ID_TIPO_FROTA (+) = E.CODIGO_TIPO) X) Y");

  grpTabelaFrete = make<TGroupBox>(this, "grpTabelaFrete", tbsFrete);
  grpTabelaFrete->Caption = "Tabela Frete";
  auto rotulo = [this](const char* nome, TWinControl* pai) {
    return make<TLabel>(this, nome, pai);
  };
  lblTabela = rotulo("lblTabela", grpTabelaFrete);
  lblTipoFrota = rotulo("lblTipoFrota", grpTabelaFrete);
  lblCapacidadeKg = rotulo("lblCapacidadeKg", grpTabelaFrete);
  lblTipoValor = rotulo("lblTipoValor", grpTabelaFrete);
  lblValorTabela = rotulo("lblValorTabela", grpTabelaFrete);
  lblPorKm = rotulo("lblPorKm", grpTabelaFrete);
  pnlBonus = make<TPanel>(this, "pnlBonus", grpTabelaFrete);
  lblValorFechado = rotulo("lblValorFechado", pnlBonus);
  lblBonusKm = rotulo("lblBonusKm", pnlBonus);
  lblBonusPeso = rotulo("lblBonusPeso", pnlBonus);
  lblTotalFreteTabela = rotulo("lblTotalFreteTabela", pnlBonus);
  lblPesoAcima = rotulo("lblPesoAcima", pnlBonus);
  pgc_dados_gerais->OnChange = [this](TObject* s) { pgc_dados_geraisChange(s); };
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaTabelaFrete() {
  AbreComRomaneio(Q_PesoBruto);
  Formatos(*Q_PesoBruto, {"PESO_BRUTO", "PESO_LIQUIDO"}, "#,###,###,##0.000");
  Q_Distancia_km->Close();
  Q_Distancia_km->ParamByName("CODIGO_SETOR_ENTREGA")
      .SetValue(MainTable->FieldByName("CODIGO_SETOR_ENTREGA")->Value());
  Q_Distancia_km->Open();
  Formatos(*Q_Distancia_km, {"DISTANCIA_KM"}, "#,###,###,##0.00");
  Q_TabelaPreco->Close();
  Q_TabelaPreco->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_TabelaPreco->ParamByName("DISTANCIA_KM")
      .SetValue(Q_Distancia_km->IsEmpty() ? Variant(0)
                                          : Q_Distancia_km->FieldByName("DISTANCIA_KM")->Value());
  Q_TabelaPreco->Open();
  TQuery& t = *Q_TabelaPreco;
  Formatos(t, {"CAPACIDADE_CARGA", "CAPACIDADE_KG"}, ",0.000");
  Formatos(t, {"VALOR", "BONUS_KM", "BONUS_PESO", "VALOR_TOTAL_FRETE"}, "##,###,##0.00");
  if (t.IsEmpty()) {
    for (TLabel* l :
         {lblTabela, lblTipoFrota, lblCapacidadeKg, lblTipoValor, lblValorTabela, lblPorKm,
          lblValorFechado, lblBonusKm, lblBonusPeso, lblTotalFreteTabela, lblPesoAcima})
      l->Caption = "";
    pnlBonus->Hide();
    return;
  }
  auto texto = [&t](const char* campo) { return t.FieldByName(campo)->DisplayText(); };
  lblTabela->Caption = texto("DESCRICAO_TABELA");
  lblTipoFrota->Caption = texto("DESCRICAO_FROTA");
  lblCapacidadeKg->Caption = Numero(t.FieldByName("CODIGO_VEICULO")) <= 0
                                 ? texto("CAPACIDADE_KG")
                                 : texto("CAPACIDADE_CARGA");
  const std::string tipoValor = t.FieldByName("TIPO_VALOR")->AsString();
  const bool porKm = tipoValor == "M";
  lblValorTabela->Caption = texto("VALOR");
  lblTipoValor->Caption = texto("DESCRICAO_TIPO_VALOR");
  lblValorTabela->SetVisible(!porKm);
  lblTipoValor->SetVisible(true);
  lblPorKm->SetVisible(porKm);
  const std::string tipo = t.FieldByName("TIPO")->AsString();
  lblPorKm->Caption = "- Fator:" + texto("FATOR") +
                      (tipo == "R"   ? " Peso Real(Bruto) qdo acima da capacidade"
                       : tipo == "C" ? " Capacidade Frota"
                                     : "");
  const bool bonus = tipoValor == "FB";
  pnlBonus->SetVisible(bonus);
  if (bonus) {
    lblValorTabela->Hide();
    lblTipoValor->Hide();
  }
  lblValorFechado->Caption = texto("VALOR");
  lblBonusKm->Caption = texto("BONUS_KM");
  lblBonusPeso->Caption = texto("BONUS_PESO");
  lblTotalFreteTabela->Caption = texto("VALOR_TOTAL_FRETE");
  lblPesoAcima->Caption = "(Acima Peso Combinado " +
                          FormatFloat("#,##0.000", Numero(t.FieldByName("PESO_MAXIMO"))) + " Kg)";
}

void TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange(TObject*) {
  if (!tbsFrete->TabVisible) return;
  if (EmEdicao(MainTable)) {
    MainTable->Post();
    Grava();
    MainTable->Edit();
  }
  AtualizaTabelaFrete();
}

bool TF_Faturamento_Detalhe_Romaneio::FreteAutomatico() const {
  return ParametroNumero("CALCULA_FRETE_AUTOMATICO") == 1;
}

bool TF_Faturamento_Detalhe_Romaneio::FreteFechado() const {
  return !MainTable->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull();
}

void TF_Faturamento_Detalhe_Romaneio::AbreComRomaneio(TQuery* q) {
  q->Close();
  q->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  q->Open();
}

void TF_Faturamento_Detalhe_Romaneio::GravaEEdita() {
  if (!EmEdicao(MainTable)) return;
  Grava();
  MainTable->Edit();
}

bool TF_Faturamento_Detalhe_Romaneio::PermiteFechamentoFrete() {
  Q_Funcionario->Close();
  Q_Funcionario->ParamByName("USUARIO").SetValue(Variant(UsuarioAtual()));
  Q_Funcionario->Open();
  return !Q_Funcionario->IsEmpty() &&
         Q_Funcionario->FieldByName("PERMITE_FECHAMENTO_FRETE_VENDA")->AsFloat() == 1;
}

void TF_Faturamento_Detalhe_Romaneio::AbreFrete() {
  AbreComRomaneio(Q_PedidoFrete);
  const bool automatico = FreteAutomatico();
  if (F_Faturamento->frete) {
    AtualizaTabelaFrete();
    AbreComRomaneio(Q_ValorFrete);
    Formatos(*Q_ValorFrete, {"VALOR_FRETE"}, "#,###,###,##0.0000");
    if (automatico) {
      AbreComRomaneio(Q_FretePedidoAutomatico);
      AtualizaValoresTela();
      HabilitaBotoesFrete();
      AtualizaFretePedidos();
    } else {
      AtualizaFretePedidos();
      HabilitaBotoesFrete();
    }
  }
  vReterICMSFrete = false;
  if (!automatico && !Q_PedidoFrete->IsEmpty())
    vReterICMSFrete = Q_PedidoFrete->FieldByName("POSSUI_PEDIDO_INTERESTADUAL")->AsFloat() >= 1 &&
                      ParametroNumero("RETENCAO_ICMS_FRETE") == 1 &&
                      MainTable->FieldByName("FRETE")->AsString() == "E";
  if (!automatico)
    for (const char* campo : {"FRETE_BASE_ICMS_RETENCAO", "FRETE_ALIQUOTA_ICMS_RETENCAO",
                              "FRETE_VALOR_ICMS_RETENCAO", "FRETE_CFOP_RETENCAO"})
      cxGrid1DBTableView1->GetColumnByFieldName(campo)->Visible = vReterICMSFrete;
  cPedidoFrete = std::make_unique<TPedidoFrete>();
  Q_ModalidadePadrao->Close();
  Q_ModalidadePadrao->ParamByName("VERSAO_XML_NFE")
      .SetValue(Variant(Q_Parametros->IsEmpty()
                            ? std::string("3.10")
                            : Q_Parametros->FieldByName("VERSAO_XML_NFE")->AsString()));
  Q_ModalidadePadrao->Open();
  TField* modalidade = MainTable->FieldByName("CODIGO_MODALIDADE_FRETE");
  if (modalidade->IsNull() && !Q_ModalidadePadrao->IsEmpty())
    modalidade->SetValue(Q_ModalidadePadrao->FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
}

void TF_Faturamento_Detalhe_Romaneio::HabilitaBotoesFrete() {
  const bool automatico = FreteAutomatico();
  const bool permissao = PermiteFechamentoFrete();
  const bool fechado = FreteFechado();
  const int modalidade = MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  auto colunasCliente = [this](bool editavel) {
    for (const char* campo : {"VALOR_FRETE", "RATEIO_FRETE"})
      cxGridAutomaticoDBTableView1->GetColumnByFieldName(campo)->Options.Editing = editavel;
  };
  const bool gradeAutomatica = F_Faturamento->frete && automatico;
  if (automatico) {
    bool habilita = false;
    bool cabecalho = true;
    bool colunas = true;
    btnFecharFrete->Caption = "Fechar Frete";
    if (modalidade != 0) {
      habilita = false;
    } else if (!permissao) {
      cabecalho = false;
    } else if (!fechado) {
      habilita = true;
      btnFecharFrete->Show();
      AtualizaTabelaFrete();
    } else {
      cabecalho = false;
      colunas = false;
    }
    btnCalcularFrete->SetEnabled(habilita);
    btnFecharFrete->SetEnabled(habilita);
    btnAlterar->SetEnabled(habilita);
    tbsFrete->SetEnabled(habilita);
    pnlEsquerdo->SetEnabled(cabecalho);
    if (modalidade == 0 && permissao && fechado) {
      btnFecharFrete->Caption = "Reabrir Frete";
      btnFecharFrete->SetEnabled(true);
      btnFecharFrete->Show();
    }
    if (gradeAutomatica) {
      colunasCliente(colunas);
      if ((vCodigoModalidadeFrete == 0 || vCodigoModalidadeFrete == 3) &&
          Q_FretePedidoAutomatico->Active() && Q_FretePedidoAutomatico->RecordCount() == 1)
        cxGridAutomaticoDBTableView1->GetColumnByFieldName("RATEIO_FRETE")->Options.Editing = true;
    }
  } else if (modalidade == 0) {
    btnFecharFrete->SetEnabled(permissao);
    btnFecharFrete->SetVisible(permissao || btnFecharFrete->Visible());
    btnFecharFrete->Caption = permissao && fechado ? "Reabrir Frete" : "Fechar Frete";
  }
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaValoresTela() {
  if (!Q_Parametros->Active() || MainTable->State() != dsEdit ||
      !Q_FretePedidoAutomatico->Active() || !FreteAutomatico())
    return;
  vPermiteAlterarPedagio = vPermiteAlterarSeguro = false;
  vPermiteAlterarDescarga = vPermiteAlterarDespAdic = false;
  auto campo = [this](const char* nome) { return MainTable->FieldByName(nome); };
  Q_ValoresTelaAutomatico->Close();
  Q_ValoresTelaAutomatico->ParamByName("SEQUENCIAL_TRANSPORTADORA")
      .SetValue(campo("SEQUENCIAL_TRANSPORTADORA")->Value());
  Q_ValoresTelaAutomatico->ParamByName("CODIGO_EMPRESA").SetValue(campo("CODIGO_EMPRESA")->Value());
  Q_ValoresTelaAutomatico->ParamByName("ID_SETOR_ENTREGA")
      .SetValue(campo("ID_SETOR_ENTREGA")->Value());
  Q_ValoresTelaAutomatico->ParamByName("CODIGO_VEICULO").SetValue(campo("CODIGO_VEICULO")->Value());
  Q_ValoresTelaAutomatico->ParamByName("PAGAR_ENTREGA")
      .SetValue(Variant(chkPagarEntrega->Checked() ? 1 : 0));
  Q_ValoresTelaAutomatico->ParamByName("QUANTIDADE_PEDIDO")
      .SetValue(Q_FretePedidoAutomatico->IsEmpty()
                    ? Variant(0)
                    : Q_FretePedidoAutomatico->FieldByName("QUANTIDADE_PEDIDO")->Value());
  Q_ValoresTelaAutomatico->Open();
  if (Q_ValoresTelaAutomatico->IsEmpty()) return;
  Formatos(*Q_ValoresTelaAutomatico, {"VALOR_DESCARGA", "VALOR_ENTREGA"}, ",0.00");
  auto valor = [this](const char* nome) {
    return Numero(Q_ValoresTelaAutomatico->FieldByName(nome));
  };
  auto permite = [&](const char* usa, const char* altera) {
    return valor(usa) == 1 && valor(altera) == 1;
  };
  vPermiteAlterarPedagio = permite("UTILIZA_DESPESAS_PEDAGIO", "PERMITE_ALTERAR_PEDAGIO");
  vPermiteAlterarSeguro = permite("UTILIZA_DESPESAS_SEGURO", "PERMITE_ALTERAR_SEGURO");
  vPermiteAlterarDescarga = permite("UTILIZA_DESPESAS_DESCARGA", "PERMITE_ALTERAR_DESCARGA");
  vPermiteAlterarDespAdic = permite("UTILIZA_DESPESAS_ADICIONAIS", "PERMITE_ALTERAR_DESP_ADICIO");
  lblValorFrete->Caption = Q_ValoresTelaAutomatico->FieldByName("LABEL_FRETE")->AsString();
  if (FreteFechado() || !Trim(campo("JUSTIFICATIVA_ALTERACAO_FRETE")->AsString()).empty()) return;
  campo("VALOR_FRETE_TABELA")->SetValue(Variant(valor("VALOR_FRETE")));
  campo("VALOR_PEDAGIO")->SetValue(Q_ValoresTelaAutomatico->FieldByName("VALOR_PEDAGIO")->Value());
  campo("VALOR_SEGURO")->SetValue(Q_ValoresTelaAutomatico->FieldByName("VALOR_SEGURO")->Value());
  campo("DESPESA_ADICIONAL_FRETE")
      ->SetValue(Q_ValoresTelaAutomatico->FieldByName("VALOR_DESPESAS_ADICIONAIS")->Value());
  AbreComRomaneio(Q_PesoBruto);
  const double capacidade = Numero(campo("CAPACIDADE_CARGA"));
  const double pesoBruto = Numero(Q_PesoBruto->FieldByName("PESO_BRUTO"));
  const double porTonelada = valor("VALOR_DESCARGA_TONELADA") / 1000;
  campo("VALOR_DESCARGA")
      ->SetValue(Variant(capacidade >= pesoBruto && valor("DESCONSIDERAR_CAPACIDADE") != 1
                             ? porTonelada * capacidade
                             : porTonelada * pesoBruto));
}

void TF_Faturamento_Detalhe_Romaneio::validarFreteContainer(bool recalcularTotal) {
  auto container = AbreQuery(
      "SELECT NVL(MAX(C.VALOR_FRETE),0) VALOR_FRETE, NVL(COUNT(DISTINCT C.ID_CONTAINER),0) "
      "QTD_CONTAINER\n"
      "  FROM VORTA_VEN.CONTAINER C, VORTA_VEN.PEDIDO PD\n"
      " WHERE PD.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\n"
      "   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
      {{"SEQUENCIAL_ROMANEIO", MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
  if (container->FieldByName("QTD_CONTAINER")->AsFloat() < 1) return;
  TField* valorFrete = MainTable->FieldByName("VALOR_FRETE");
  const double valorContainer = container->FieldByName("VALOR_FRETE")->AsFloat();
  if (valorContainer == Numero(valorFrete)) return;
  const std::string formato =
      valorFrete->DisplayFormat.empty() ? "0.00" : valorFrete->DisplayFormat;
  const std::string texto = "O Valor do Frete informado no Container(" +
                            FormatFloat(formato, valorContainer) +
                            ") está diferente do valor informado no Fechamento dessa tela(" +
                            FormatFloat(formato, Numero(valorFrete)) + ")." + "\r" +
                            "Deseja usar o valor informado no Container?";
  if (Application().MessageBox(texto, ".:: Atenção ::.", MB_ICONWARNING | MB_YESNO) != IDYES)
    return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  valorFrete->SetValue(Variant(valorContainer));
  if (recalcularTotal) AtualizaFretePedidos();
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaFretePedidos() {
  const int modalidade = MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  if (FreteAutomatico()) {
    AbreComRomaneio(Q_FretePedidoAutomatico);
    cxGridAutomaticoDBTableView1->GetColumnByFieldName("VALOR_FRETE_PAGAR")->Visible =
        modalidade == 0;
    cxGridAutomaticoDBTableView1->GetColumnByFieldName("RATEIO_FRETE")->Visible = modalidade == 0;
    cxGridAutomaticoDBTableView1->GetColumnByFieldName("VALOR_FRETE")->Visible =
        !Q_FretePedidoAutomatico->IsEmpty() &&
        Q_FretePedidoAutomatico->FieldByName("COBRAR_FRETE_VENDA")->AsFloat() > 0;
    return;
  }
  TField* precoTabela = MainTable->FieldByName("VALOR_FRETE_TABELA");
  if (precoTabela->IsNull()) MainTable->FieldByName("VALOR_FRETE")->SetValue(Variant(0.0));
  if (Numero(precoTabela) <= 0 || Numero(MainTable->FieldByName("CODIGO_VEICULO")) <= 0) {
    MainTable->FieldByName("VALOR_FRETE")->SetValue(Variant(0.0));
    AbreComRomaneio(Q_PedidoFrete);
  } else {
    GravaEEdita();
    if (EmEdicao(Q_PedidoFrete)) Q_PedidoFrete->Post();
    try {
      auto q = vorta::NovaQuery(
          {"BEGIN VORTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL(:SEQUENCIAL_ROMANEIO); END;"});
      q->ParamByName("SEQUENCIAL_ROMANEIO")
          .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
      EmTransacao(q.get(), [&] { q->ExecSQL(); });
    } catch (...) {
      AbreComRomaneio(Q_PedidoFrete);
      throw;
    }
    AbreComRomaneio(Q_PedidoFrete);
  }
  cxGrid1DBTableView1->GetColumnByFieldName("VALOR_FRETE_PAGAR")->Visible = modalidade == 0;
  cxGrid1DBTableView1->GetColumnByFieldName("RATEIO_FRETE")->Visible = modalidade == 0;
  cxGrid1DBTableView1->GetColumnByFieldName("VALOR_FRETE")->Visible =
      !Q_PedidoFrete->IsEmpty() && Q_PedidoFrete->FieldByName("COBRAR_FRETE_VENDA")->AsFloat() > 0;
}

void TF_Faturamento_Detalhe_Romaneio::edtValorFreteExit(TObject*) {
  F_Faturamento->grava_romaneio = false;
  if (!FreteAutomatico()) {
    if (Numero(MainTable->FieldByName("CODIGO_VEICULO")) <= 0) {
      MessageDlg("ATENÇÃO! É necessário informar o veículo.", mtWarning, {mbOK});
      Abort();
    }
    validarFreteContainer(false);
    AtualizaFretePedidos();
    if (vReterICMSFrete) {
      auto coluna = [this](const char* nome) { return Q_PedidoFrete->FieldByName(nome); };
      const double aliquotaPadrao = ParametroNumero("RETENCAO_ICMS_FRETE_ALIQUOTA");
      const double cfopPadrao = ParametroNumero("RETENCAO_ICMS_FRETE_CFOP");
      try {
        EmTransacao(Q_PedidoFrete, [&] {
          for (Q_PedidoFrete->First(); !Q_PedidoFrete->Eof(); Q_PedidoFrete->Next()) {
            if (Numero(coluna("PEDIDO_INTERESTADUAL")) != 1) continue;
            cPedidoFrete->FSeqPedido = coluna("SEQUENCIAL_PEDIDO")->AsFloat();
            cPedidoFrete->FBase = Numero(coluna("FRETE_PEDIDO"));
            const double aliquota = Numero(coluna("FRETE_ALIQUOTA_ICMS_RETENCAO"));
            cPedidoFrete->FAliquota = aliquota > 0 ? aliquota : aliquotaPadrao;
            const double cfop = Numero(coluna("FRETE_CFOP_RETENCAO"));
            cPedidoFrete->FCFOP = cfop > 0 ? cfop : cfopPadrao;
            cPedidoFrete->CalcularManualRetencaoICMSFrete(true);
          }
        });
      } catch (...) {
        AbreComRomaneio(Q_PedidoFrete);
        throw;
      }
      AbreComRomaneio(Q_PedidoFrete);
    }
  }
  AbreComRomaneio(Q_ValorFrete);
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterOpen(TDataSet& ds) {
  Formatos(ds, {"VALOR_FRETE", "VALOR_FRETE_PAGAR"}, "#,###,###,##0.0000");
  Formatos(ds,
           {"DESPESA_ADICIONAL", "PESO_BRUTO", "FRETE_PEDIDO", "FRETE_BASE_ICMS_RETENCAO",
            "FRETE_VALOR_ICMS_RETENCAO", "FRETE_VALOR_SERVICO_RETENCAO", "TOTAL_FRETE_PAGAR",
            "DESPESA_ADICIONAL_TOTAL"},
           "#,###,###,##0.00");
  Formatos(ds, {"FRETE_ALIQUOTA_ICMS_RETENCAO"}, "#0.00");
  if (!ds.IsEmpty() && !FreteFechado() && !FreteAutomatico() && EmEdicao(MainTable))
    MainTable->FieldByName("VALOR_FRETE")->SetValue(ds.FieldByName("TOTAL_FRETE_PAGAR")->Value());
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterScroll(TDataSet& ds) {
  if (ds.IsEmpty()) return;
  cxGrid1DBTableView1->GetColumnByFieldName("VALOR_FRETE")->Options.Editing =
      Numero(ds.FieldByName("HABILITA_FRETE_CLIENTE")) != 0;
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteBeforePost(TDataSet& ds) {
  oldRateioFreteManual = ds.FieldByName("RATEIO_FRETE")->OldValue();
  TField* cfop = ds.FieldByName("FRETE_CFOP_RETENCAO");
  if (!cfop->IsNull() && cfop->Value().AsString() != cfop->OldValue().AsString()) {
    auto natureza = AbreQuery(
        "SELECT 1 FROM VORTA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO",
        {{"CODIGO", Variant(FormatFloat("0", cfop->AsFloat()))}});
    if (natureza->IsEmpty()) {
      cfop->SetValue(Variant());
      MessageDlg("O cfop informado não foi encontrado, por favor verifique!", mtError, {mbOK});
      Abort();
    }
  }
  // A new base or rate gives a new retained value, stored with the row.
  TField* base = ds.FieldByName("FRETE_BASE_ICMS_RETENCAO");
  TField* aliquota = ds.FieldByName("FRETE_ALIQUOTA_ICMS_RETENCAO");
  if (base->Value().AsString() != base->OldValue().AsString() ||
      aliquota->Value().AsString() != aliquota->OldValue().AsString()) {
    cPedidoFrete->FIndexGrid = ds.RecNo();
    cPedidoFrete->FSeqPedido = ds.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    cPedidoFrete->FBase = Numero(base);
    cPedidoFrete->FAliquota = Numero(aliquota);
    cPedidoFrete->FCFOP = Numero(cfop);
    ds.FieldByName("FRETE_VALOR_ICMS_RETENCAO")
        ->SetValue(cPedidoFrete->CalcularManualRetencaoICMSFrete(false));
  }
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterPost(TDataSet& ds) {
  const Variant novoRateio = ds.FieldByName("RATEIO_FRETE")->Value();
  Q_PedidoFrete->ApplyUpdates();
  Q_PedidoFrete->CommitUpdates();
  AbreComRomaneio(Q_PedidoFrete);
  if (EmEdicao(MainTable)) {
    GravaEEdita();
    const double totalDespesa = Q_PedidoFrete->IsEmpty()
                                    ? 0
                                    : Numero(Q_PedidoFrete->FieldByName("DESPESA_ADICIONAL_TOTAL"));
    if (totalDespesa != Numero(MainTable->FieldByName("DESPESA_ADICIONAL_PEDIDO"))) {
      MainTable->FieldByName("DESPESA_ADICIONAL_PEDIDO")->SetValue(Variant(totalDespesa));
      MainTable->FieldByName("DESPESA_ADICIONAL_FRETE")->SetValue(Variant(totalDespesa));
      AtualizaFretePedidos();
    } else if (novoRateio.AsString() != oldRateioFreteManual.AsString()) {
      AtualizaFretePedidos();
    }
  }
  AbreComRomaneio(Q_PedidoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::b_PesquisaCfopClick(TObject*) {
  if (!Q_PedidoFrete->Active() || Q_PedidoFrete->IsEmpty()) return;
  Owned<TF_PesquisaGlobal> pesquisa = Create<TF_PesquisaGlobal>();
  pesquisa->Query->SQL.Add(
      "SELECT /*PRG# 4489*/ CODIGO_NATUREZA_OPERACAO \"Código\", UPPER(NOME) \"Descrição\" FROM "
      "VORTA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'S' and NOME like :wordsearch ORDER BY NOME");
  pesquisa->ResultField = 1;
  pesquisa->WordSearch = true;
  Variant cfop = pesquisa->Open();
  if (cfop.IsNull()) return;
  if (!EmEdicao(Q_PedidoFrete)) Q_PedidoFrete->Edit();
  Q_PedidoFrete->FieldByName("FRETE_CFOP_RETENCAO")->SetValue(cfop);
  Q_PedidoFrete->Post();
}

void TF_Faturamento_Detalhe_Romaneio::cxGrid1Enter(TObject*) { GravaEEdita(); }

void TF_Faturamento_Detalhe_Romaneio::cxGrid1Exit(TObject*) {
  if (EmEdicao(Q_PedidoFrete)) Q_PedidoFrete->Post();
  AbreComRomaneio(Q_PedidoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterOpen(TDataSet& ds) {
  Formatos(ds, {"VALOR_FRETE", "FRETE_BASE_ICMS_RETENCAO"}, ",0.0000");
  Formatos(ds,
           {"PESO_BRUTO", "VALOR_FRETE_TOTAL", "FRETE_ALIQUOTA_ICMS_RETENCAO",
            "FRETE_VALOR_ICMS_RETENCAO", "VALOR_FRETE_PAGAR", "VALOR_FRETE_PAGAR_TOTAL"},
           ",0.00");
  if (!ds.IsEmpty() && !FreteFechado() && FreteAutomatico() && EmEdicao(MainTable))
    MainTable->FieldByName("VALOR_FRETE")
        ->SetValue(ds.FieldByName("VALOR_FRETE_PAGAR_TOTAL")->Value());
}

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterScroll(TDataSet& ds) {
  if (ds.IsEmpty()) return;
  cxGridAutomaticoDBTableView1->GetColumnByFieldName("VALOR_FRETE")->Options.Editing =
      Numero(ds.FieldByName("HABILITA_FRETE_CLIENTE")) != 0 && !FreteFechado();
}

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterPost(TDataSet&) {
  Q_FretePedidoAutomatico->ApplyUpdates();
  Q_FretePedidoAutomatico->CommitUpdates();
}

void TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick(TObject*) {
  if (MessageDlg("Deseja calcular o frete ?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  GravaEEdita();
  AbreComRomaneio(Q_VerificaTipoTabelaFrete);
  if (!Q_VerificaTipoTabelaFrete->IsEmpty() &&
      Q_VerificaTipoTabelaFrete->FieldByName("TIPO_VALOR")->AsString() == "K") {
    MessageDlg(
        "ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado "
        "somente no programa de Fechamento Frete Venda.",
        mtError, {mbOK});
    Abort();
  }
  if (FreteFechado()) {
    MessageDlg(
        "ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta "
        "operação deverá ser desfeito o fechamento do mesmo !",
        mtError, {mbOK});
    Abort();
  }
  if (Numero(MainTable->FieldByName("VALOR_FRETE_TABELA")) == 0) {
    MessageDlg("ATENÇÃO: Para calcular o frete é necessário informar o " + lblValorFrete->Caption +
                   ", existente no quadro \"Fretes\" !",
               mtError, {mbOK});
    Abort();
  }
  validarFreteContainer(false);
  if (EmEdicao(Q_FretePedidoAutomatico)) Q_FretePedidoAutomatico->Post();
  // The container's freight the clerk took goes in before the package reads it.
  GravaEEdita();
  auto q = vorta::NovaQuery(
      {"BEGIN VORTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO(:SEQUENCIAL_ROMANEIO); END;"});
  q->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  EmTransacao(q.get(), [&] { q->ExecSQL(); });
  AbreComRomaneio(Q_FretePedidoAutomatico);
  Q_Distancia_km->Close();
  Q_Distancia_km->Open();
  AbreComRomaneio(Q_ValorFrete);
  MessageDlg("Frete Calculado !", mtInformation, {mbOK});
  AtualizaTabelaFrete();
}

void TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick(TObject*) {
  if (!btnFecharFrete->Enabled()) return;
  if (Numero(MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA")) <= 0) {
    MessageDlg("Atenção! É necessário informar a Transportadora. Por favor verifique.", mtWarning,
               {mbOK});
    Abort();
  }
  if (Numero(MainTable->FieldByName("CODIGO_VEICULO")) <= 0) {
    MessageDlg("Atenção! É necessário informar o Veículo. Por favor verifique.", mtWarning, {mbOK});
    Abort();
  }
  const bool fechado = FreteFechado();
  const std::string pergunta = fechado ? "Deseja desfazer o fechamento do cálculo do frete ?"
                                       : "Deseja fechar o cálculo do frete ?";
  if (MessageDlg(pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  if (!EmEdicao(MainTable)) return;
  MainTable->FieldByName("DATA_FECHAMENTO_FRETE")
      ->SetValue(fechado ? Variant() : Variant(DataHoraServidor()));
  MainTable->FieldByName("USUARIO_FECHAMENTO_FRETE")
      ->SetValue(fechado ? Variant() : Variant(UsuarioAtual()));
  Grava();
  MainTable->Edit();
  HabilitaBotoesFrete();
}

void TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick(TObject*) {
  if (!btnAlterar->Enabled()) return;
  GravaEEdita();
  std::string usuarioConfirmado;
  {
    Owned<TF_Login_Confirmacao> login(make<TF_Login_Confirmacao>(&Application()));
    login->ShowModal();
    if (!login->conectou) return;
    usuarioConfirmado = login->current_user;
  }
  auto permissao = AbreQuery(
      "SELECT /*PRG#4407*/ f.permite_fechamento_frete_venda FROM vorta_rh.funcionario f WHERE "
      "username = :usuario",
      {{"usuario", Variant(usuarioConfirmado)}});
  if (permissao->IsEmpty() || Numero(permissao->Fields(0)) == 0) {
    MessageDlg("Usuário sem permissão para alterar o frete !", mtError, {mbOK});
    Abort();
  }
  F_Faturamento->GravandoFreteRomaneio = true;
  auto volta = [this] {
    F_Faturamento->GravandoFreteRomaneio = false;
    if (!EmEdicao(MainTable)) MainTable->Edit();
  };
  try {
    Owned<TF_Faturamento_Detalhe_Romaneio_Frete> dialogo(
        make<TF_Faturamento_Detalhe_Romaneio_Frete>(this));
    dialogo->AlteraRegistro(MainTable);
  } catch (...) {
    volta();
    throw;
  }
  volta();
  AbreComRomaneio(Q_ValorFrete);
}

// ---- freight payments ---------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::CriaPagamentoFrete() {
  Q_PagamentoFrete = NovaQuery(
      "Q_PagamentoFrete",
      "SELECT PF.ID_ROMANEIO_PAGAMENTO_FRETE, PF.SEQUENCIAL_ROMANEIO,\n"
      "       PF.ID_RESPONSAVEL_PAGAMENTO, PF.TIPO_PAGAMENTO, PF.VALOR_TOTAL_FRETE, PF.CNPJ_EPEF,\n"
      "       PF.CODIGO_BANCO, PF.AGENCIA, PF.DIGITO_AGENCIA, PF.CHAVE_PIX,\n"
      "       NVL(PF.VALOR_CONTRATO, 0) VALOR_CONTRATO,\n"
      "       NVL(PF.VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO,\n"
      "       NVL(PF.TRANSPORTE_ALTO_DESEMPENHO, 0) TRANSPORTE_ALTO_DESEMPENHO,\n"
      "       NVL(PF.PERMITE_ANTECIPAR_ADIANTAMENTO, 0) PERMITE_ANTECIPAR_ADIANTAMENTO,\n"
      "       NVL(PF.ANTECIPACAO_PARCELA, 0) ANTECIPACAO_PARCELA, E.FANTASIA,\n"
      "       DECODE(PF.TIPO_PAGAMENTO, 0, 'Pagamento a Vista', 1, 'Pagamento a Prazo') "
      "DESC_PAGAMENTO,\n"
      "       B.NOME NOME_BANCO\n"
      "  FROM VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE PF, VORTA_VEN.ENTIDADE E, VORTA_FIN.BANCO B\n"
      " WHERE PF.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND E.ID_ENTIDADE (+) = PF.ID_RESPONSAVEL_PAGAMENTO\n"
      "   AND B.CODIGO_BANCO (+) = PF.CODIGO_BANCO\n"
      " ORDER BY PF.ID_ROMANEIO_PAGAMENTO_FRETE");
  Q_PagamentoFrete->SetFieldType("DESC_PAGAMENTO", ftString, 30);
  UPD_PagamentoFrete = make<TUpdateSQL>(this, "UPD_PagamentoFrete");
  const char* colunas =
      "ID_RESPONSAVEL_PAGAMENTO = :ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO = :TIPO_PAGAMENTO,\n"
      "       VALOR_TOTAL_FRETE = :VALOR_TOTAL_FRETE, CNPJ_EPEF = :CNPJ_EPEF,\n"
      "       CODIGO_BANCO = :CODIGO_BANCO, AGENCIA = :AGENCIA, DIGITO_AGENCIA = :DIGITO_AGENCIA,\n"
      "       CHAVE_PIX = :CHAVE_PIX, VALOR_CONTRATO = NVL(:VALOR_CONTRATO, 0),\n"
      "       VALOR_ADIANTAMENTO = NVL(:VALOR_ADIANTAMENTO, 0),\n"
      "       TRANSPORTE_ALTO_DESEMPENHO = NVL(:TRANSPORTE_ALTO_DESEMPENHO, 0),\n"
      "       PERMITE_ANTECIPAR_ADIANTAMENTO = NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0),\n"
      "       ANTECIPACAO_PARCELA = :ANTECIPACAO_PARCELA\n";
  UPD_PagamentoFrete->ModifySQL.SetText(
      std::string("UPDATE VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE\n   SET ") + colunas +
      " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE");
  UPD_PagamentoFrete->InsertSQL.SetText(
      "INSERT INTO VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE,\n"
      "       SEQUENCIAL_ROMANEIO, ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO, VALOR_TOTAL_FRETE,\n"
      "       CNPJ_EPEF, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CHAVE_PIX, VALOR_CONTRATO,\n"
      "       VALOR_ADIANTAMENTO, TRANSPORTE_ALTO_DESEMPENHO, PERMITE_ANTECIPAR_ADIANTAMENTO,\n"
      "       ANTECIPACAO_PARCELA)\n"
      "VALUES (:ID_ROMANEIO_PAGAMENTO_FRETE, :SEQUENCIAL_ROMANEIO, :ID_RESPONSAVEL_PAGAMENTO,\n"
      "        :TIPO_PAGAMENTO, :VALOR_TOTAL_FRETE, :CNPJ_EPEF, :CODIGO_BANCO, :AGENCIA,\n"
      "        :DIGITO_AGENCIA, :CHAVE_PIX, NVL(:VALOR_CONTRATO, 0), NVL(:VALOR_ADIANTAMENTO, 0),\n"
      "        NVL(:TRANSPORTE_ALTO_DESEMPENHO, 0), NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0),\n"
      "        :ANTECIPACAO_PARCELA)");
  UPD_PagamentoFrete->DeleteSQL.SetText(
      "DELETE FROM VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE\n"
      " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE");
  Q_PagamentoFrete->CachedUpdates = true;
  Q_PagamentoFrete->UpdateObject = UPD_PagamentoFrete;
  Q_PagamentoFrete->OnNewRecord = [this](TDataSet& d) {
    d.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")
        ->SetValue(Variant(ProximoSequencial("VORTA_FIS.SQ_ROMANEIO_PAGAMENTO_FRETE")));
    d.FieldByName("SEQUENCIAL_ROMANEIO")
        ->SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    for (const char* campo : {"VALOR_CONTRATO", "VALOR_ADIANTAMENTO", "TRANSPORTE_ALTO_DESEMPENHO",
                              "PERMITE_ANTECIPAR_ADIANTAMENTO", "ANTECIPACAO_PARCELA"})
      d.FieldByName(campo)->SetValue(Variant(0));
  };
  Q_PagamentoFrete->BeforePost = [this](TDataSet& d) { Q_PagamentoFreteBeforePost(d); };
  Q_PagamentoFrete->BeforeDelete = [this](TDataSet& d) { Q_PagamentoFreteBeforeDelete(d); };
  Q_PagamentoFrete->AfterOpen = [this](TDataSet& d) {
    for (const char* campo : {"VALOR_TOTAL_FRETE", "VALOR_CONTRATO", "VALOR_ADIANTAMENTO"})
      d.FieldByName(campo)->DisplayFormat = ",0.00";
    B_ModPagFrete->SetEnabled(!d.IsEmpty());
    B_ExcluiPagFrete->SetEnabled(!d.IsEmpty());
  };
  DS_PagamentoFrete = make<TDataSource>(this, "DS_PagamentoFrete");
  DS_PagamentoFrete->SetDataSet(Q_PagamentoFrete);

  CXG_PagamentoFrete = make<TcxGrid>(this, "CXG_PagamentoFrete", tbsPagamentoFrete);
  CXG_PagamentoFreteDBTableView1 = make<TcxGridDBTableView>(this, "CXG_PagamentoFreteDBTableView1");
  CXG_PagamentoFreteDBTableView1->DataController.SetDataSource(DS_PagamentoFrete);
  CXG_PagamentoFreteDBTableView1->OptionsData.Editing = false;
  for (auto [campo, titulo] : {std::pair{"FANTASIA", "Responsável Pagamento"},
                               std::pair{"DESC_PAGAMENTO", "Tipo Pagamento"},
                               std::pair{"VALOR_TOTAL_FRETE", "Valor Frete"}}) {
    TcxGridDBColumn* c = CXG_PagamentoFreteDBTableView1->CreateColumn();
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
  }
  CXG_PagamentoFrete->AddLevel(CXG_PagamentoFreteDBTableView1);
  CXG_PagamentoFreteDBTableView1->OnDblClick = [this](TObject* s) { B_ModPagFreteClick(s); };
  auto botao = [this](const char* nome, TNotifyEvent clique) {
    auto* b = make<TSpeedButton>(this, nome, tbsPagamentoFrete);
    b->OnClick = std::move(clique);
    return b;
  };
  B_AddPagFrete = botao("B_AddPagFrete", [this](TObject* s) { B_AddPagFreteClick(s); });
  B_ModPagFrete = botao("B_ModPagFrete", [this](TObject* s) { B_ModPagFreteClick(s); });
  B_ExcluiPagFrete = botao("B_ExcluiPagFrete", [this](TObject* s) { B_ExcluiPagFreteClick(s); });
}

void TF_Faturamento_Detalhe_Romaneio::AbrePagamentoFrete() { AbreComRomaneio(Q_PagamentoFrete); }

void TF_Faturamento_Detalhe_Romaneio::B_AddPagFreteClick(TObject*) {
  if (!B_AddPagFrete->Enabled()) return;
  GravaEEdita();
  try {
    Owned<TF_Faturamento_Detalhe_RomaneioPagamentoFrete> f(
        make<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this));
    f->NovoRegistro(Q_PagamentoFrete);
  } catch (...) {
    AbrePagamentoFrete();
    throw;
  }
  AbrePagamentoFrete();
}

void TF_Faturamento_Detalhe_Romaneio::B_ModPagFreteClick(TObject*) {
  if (!B_ModPagFrete->Enabled() || Q_PagamentoFrete->IsEmpty()) return;
  try {
    Owned<TF_Faturamento_Detalhe_RomaneioPagamentoFrete> f(
        make<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this));
    f->AlteraRegistro(Q_PagamentoFrete);
  } catch (...) {
    AbrePagamentoFrete();
    throw;
  }
  AbrePagamentoFrete();
}

void TF_Faturamento_Detalhe_Romaneio::B_ExcluiPagFreteClick(TObject*) {
  if (!B_ExcluiPagFrete->Enabled() || Q_PagamentoFrete->IsEmpty()) return;
  try {
    Owned<TF_Faturamento_Detalhe_RomaneioPagamentoFrete> f(
        make<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this));
    f->ExcluiRegistro(Q_PagamentoFrete);
  } catch (...) {
    AbrePagamentoFrete();
    throw;
  }
  AbrePagamentoFrete();
}

void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteBeforePost(TDataSet& ds) {
  auto recusa = [](const std::string& texto) {
    MessageDlg(texto, mtError, {mbOK});
    Abort();
  };
  auto vazio = [&ds](const char* campo) {
    TField* f = ds.FieldByName(campo);
    return f->IsNull() || Trim(f->AsString()).empty();
  };
  if (vazio("ID_RESPONSAVEL_PAGAMENTO"))
    recusa("É necessário informar o Responsável Pagamento. Por favor, verifique!");
  if (vazio("TIPO_PAGAMENTO"))
    recusa("É necessário informar o Tipo do Pagamento. Por favor, verifique!");
  if (vazio("VALOR_TOTAL_FRETE"))
    recusa("É necessário informar o Valor Total do Frete. Por favor, verifique!");
  const bool semBanco = vazio("CODIGO_BANCO"), semAgencia = vazio("AGENCIA");
  const bool semCNPJ = vazio("CNPJ_EPEF"), semPix = vazio("CHAVE_PIX");
  if (semBanco && semAgencia && semCNPJ)
    recusa("É necessário informar o CNPJ da IPEF. Por favor, verifique!");
  if (!semBanco && !semAgencia && !semCNPJ)
    recusa(
        "Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e "
        "\"Agencia\" não forem informados. ");
  if (semPix) {
    if (semBanco && semCNPJ)
      recusa("É obrigatório informar o Código do Banco. Por favor, verifique!");
    if (semAgencia && semCNPJ) recusa("É obrigatório informar a Agência. Por favor, verifique!");
  }
  if (!semCNPJ && semPix)
    recusa(
        "Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo "
        "\"Chave PIX\".");
  if (!semCNPJ && !CNPJValido(ds.FieldByName("CNPJ_EPEF")->AsString()))
    recusa("CNPJ Inválido. Por favor, verifique!");
  if (ds.FieldByName("VALOR_CONTRATO")->IsNull())
    recusa("É necessário informar o Valor Contrato. Por favor, verifique!");
  if (ds.FieldByName("VALOR_CONTRATO")->AsFloat() <= 0)
    recusa("É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!");
}

// A payment leaves no components or instalments behind.
void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteBeforeDelete(TDataSet& ds) {
  const Variant id = ds.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->Value();
  for (const char* tabela : {"delete from vorta_fis.ROM_COMPONENTES_PAG_FRETE cc",
                             "delete from vorta_fis.ROMANEIO_PAGAMENTO_PRAZO cc"}) {
    auto q = vorta::NovaQuery(
        {tabela, "where cc.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE"});
    q->ParamByName("ID_ROMANEIO_PAGAMENTO_FRETE").SetValue(id);
    q->ExecSQL();
  }
}

// ---- toll vouchers, CT-e order and transport data ---------------------------------

void TF_Faturamento_Detalhe_Romaneio::CriaTransporte() {
  Q_CteValePedagio = NovaQuery("Q_CteValePedagio",
                               "SELECT VP.* FROM VORTA_FIS.ROMANEIO_VALE_PEDAGIO VP\n"
                               " WHERE VP.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                               " ORDER BY VP.ID_ROMANEIO_VALE_PEDAGIO");
  UPD_CteValePedagio = make<TUpdateSQL>(this, "UPD_CteValePedagio");
  UPD_CteValePedagio->InsertSQL.SetText(
      "INSERT INTO VORTA_FIS.ROMANEIO_VALE_PEDAGIO (ID_ROMANEIO_VALE_PEDAGIO, "
      "SEQUENCIAL_ROMANEIO,\n"
      "       FORNECEDOR_CNPJ, NUM_COMPROVANTE, RESPONSAVEL_CNPJ, VALOR, TIPO, "
      "COMBINACAO_VEICULAR)\n"
      "VALUES (:ID_ROMANEIO_VALE_PEDAGIO, :SEQUENCIAL_ROMANEIO, :FORNECEDOR_CNPJ,\n"
      "        :NUM_COMPROVANTE, :RESPONSAVEL_CNPJ, :VALOR, :TIPO, :COMBINACAO_VEICULAR)");
  UPD_CteValePedagio->ModifySQL.SetText(
      "UPDATE VORTA_FIS.ROMANEIO_VALE_PEDAGIO\n"
      "   SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, FORNECEDOR_CNPJ = :FORNECEDOR_CNPJ,\n"
      "       NUM_COMPROVANTE = :NUM_COMPROVANTE, RESPONSAVEL_CNPJ = :RESPONSAVEL_CNPJ,\n"
      "       VALOR = :VALOR, TIPO = :TIPO, COMBINACAO_VEICULAR = :COMBINACAO_VEICULAR\n"
      " WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO");
  UPD_CteValePedagio->DeleteSQL.SetText(
      "DELETE FROM VORTA_FIS.ROMANEIO_VALE_PEDAGIO\n"
      " WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO");
  Q_CteValePedagio->CachedUpdates = true;
  Q_CteValePedagio->UpdateObject = UPD_CteValePedagio;
  Q_CteValePedagio->OnNewRecord = [this](TDataSet& d) {
    d.FieldByName("ID_ROMANEIO_VALE_PEDAGIO")
        ->SetValue(Variant(ProximoSequencial("vorta_fis.sq_ROMANEIO_VALE_PEDAGIO")));
    d.FieldByName("SEQUENCIAL_ROMANEIO")
        ->SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  };
  Q_CteValePedagio->BeforePost = [](TDataSet& d) {
    for (const char* campo : {"FORNECEDOR_CNPJ", "NUM_COMPROVANTE", "RESPONSAVEL_CNPJ", "VALOR"}) {
      TField* f = d.FieldByName(campo);
      if (f->IsNull() || Trim(f->AsString()).empty()) {
        MessageDlg("Todos os campos são de preenchimento obrigatório", mtError, {mbOK});
        Abort();
      }
    }
  };
  Q_CteValePedagio->AfterOpen = [](TDataSet& d) {
    d.FieldByName("VALOR")->DisplayFormat = "#,0.00";
  };
  DS_CteValePedagio = make<TDataSource>(this, "DS_CteValePedagio");
  DS_CteValePedagio->SetDataSet(Q_CteValePedagio);

  cxGridValePedagio = make<TcxGrid>(this, "cxGridValePedagio", tbsValePedagio);
  cxGridValePedagioDBTableView1 = make<TcxGridDBTableView>(this, "cxGridValePedagioDBTableView1");
  cxGridValePedagioDBTableView1->DataController.SetDataSource(DS_CteValePedagio);
  cxGridValePedagioDBTableView1->OptionsData.Editing = false;
  cxGridValePedagioDBTableView1->OptionsView.Footer = true;
  cxGridValePedagioDBTableView1->DataController.FooterSummaryItems.push_back(
      {"VALOR", skSum, "#,0.00"});
  for (auto [campo, titulo] : {std::pair{"FORNECEDOR_CNPJ", "CNPJ Fornecedor"},
                               std::pair{"NUM_COMPROVANTE", "Número Comprovante"},
                               std::pair{"RESPONSAVEL_CNPJ", "CNPJ Responsável pelo Pagamento"},
                               std::pair{"VALOR", "Valor Vale Pedágio"}}) {
    TcxGridDBColumn* c = cxGridValePedagioDBTableView1->CreateColumn();
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
  }
  cxGridValePedagio->AddLevel(cxGridValePedagioDBTableView1);
  cxGridValePedagioDBTableView1->OnDblClick = [this](TObject* s) { btnAlteraValePedagioClick(s); };
  auto botao = [this](const char* nome, TWinControl* pai, const char* dica, TNotifyEvent clique) {
    auto* b = make<TSpeedButton>(this, nome, pai);
    b->Hint = dica;
    b->OnClick = std::move(clique);
    return b;
  };
  btnIncluiValePedagio = botao("btnIncluiValePedagio", tbsValePedagio, "Inclui Vale Pedagio",
                               [this](TObject* s) { btnIncluiValePedagioClick(s); });
  btnAlteraValePedagio = botao("btnAlteraValePedagio", tbsValePedagio, "Altera o Vale Pedagio",
                               [this](TObject* s) { btnAlteraValePedagioClick(s); });
  btnExcluiValePedagio = botao("btnExcluiValePedagio", tbsValePedagio, "Exclui o Vale Pedagio",
                               [this](TObject* s) { btnExcluiValePedagioClick(s); });

  b_PedidoCTe = botao("b_PedidoCTe", pnlEsquerdo, "", [this](TObject* s) { b_PedidoCTeClick(s); });
  DBEdit_PedidoCTe->OnExit = [this](TObject* s) { DBEdit_PedidoCTeExit(s); };
  DBEdit_PedidoCTe->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key != VK_F3) return;
    Key = 0;
    b_PedidoCTe->Click();
  };

  TDataSource* ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
  auto cep = [&](const char* nome, const char* campo, const char* rotulo) {
    make<TLabel>(this, std::string("lbl") + (nome + 7), tbsProdutoPredominante)->Caption = rotulo;
    auto* e = make<TDBEdit>(this, nome, tbsProdutoPredominante);
    if (ds) e->bind(ds, campo);
    e->OnExit = [this](TObject* s) { CepExit(s); };
    return e;
  };
  DBEdit_CepInicial = cep("DBEdit_CepInicial", "CEP_INICIAL", "CEP Inicial");
  b_CepInicial = botao("b_CepInicial", tbsProdutoPredominante, "",
                       [this](TObject*) { PesquisaCep(DBEdit_CepInicial); });
  DBEdit_CepFinal = cep("DBEdit_CepFinal", "CEP_FINAL", "CEP Final");
  b_CepFinal = botao("b_CepFinal", tbsProdutoPredominante, "",
                     [this](TObject*) { PesquisaCep(DBEdit_CepFinal); });
  DBEdit_UF->OnExit = [this](TObject* s) { DBEdit_UFExit(s); };
}

void TF_Faturamento_Detalhe_Romaneio::AbreValePedagio() {
  AbreComRomaneio(Q_CteValePedagio);
  const bool temVales = !Q_CteValePedagio->IsEmpty();
  btnAlteraValePedagio->SetEnabled(temVales);
  btnExcluiValePedagio->SetEnabled(temVales);
}

void TF_Faturamento_Detalhe_Romaneio::btnIncluiValePedagioClick(TObject*) {
  if (!btnIncluiValePedagio->Enabled()) return;
  GravaEEdita();
  try {
    Owned<TF_Faturamento_Detalhe_RomaneioValePedagio> f(
        make<TF_Faturamento_Detalhe_RomaneioValePedagio>(this));
    f->NovoRegistro(Q_CteValePedagio);
  } catch (...) {
    AbreValePedagio();
    throw;
  }
  AbreValePedagio();
}

void TF_Faturamento_Detalhe_Romaneio::btnAlteraValePedagioClick(TObject*) {
  if (!btnAlteraValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
  try {
    Owned<TF_Faturamento_Detalhe_RomaneioValePedagio> f(
        make<TF_Faturamento_Detalhe_RomaneioValePedagio>(this));
    f->AlteraRegistro(Q_CteValePedagio);
  } catch (...) {
    AbreValePedagio();
    throw;
  }
  AbreValePedagio();
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluiValePedagioClick(TObject*) {
  if (!btnExcluiValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
  try {
    Owned<TF_Faturamento_Detalhe_RomaneioValePedagio> f(
        make<TF_Faturamento_Detalhe_RomaneioValePedagio>(this));
    f->ExcluiRegistro(Q_CteValePedagio);
  } catch (...) {
    AbreValePedagio();
    throw;
  }
  AbreValePedagio();
}

void TF_Faturamento_Detalhe_Romaneio::b_PedidoCTeClick(TObject*) {
  if (DBEdit_PedidoCTe->CanFocus()) DBEdit_PedidoCTe->SetFocus();
  auto campo = [this](const char* nome) { return MainTable->FieldByName(nome)->AsFloat(); };
  Owned<TF_PesquisaGlobal2> pesquisa = Create<TF_PesquisaGlobal2>();
  // Company and carrier come from the romaneio row, never from what is typed.
  Variant pedido = pesquisa->Open(
      "SELECT CP.ID_CTE_PEDIDO \"Pedido\", CP.DATA_EMISSAO \"Data Emissao\",\n"
      "       EN.NOME \"Emitente\",\n"
      "       VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) \"Saldo Pedido\"\n"
      "  FROM VORTA_FIS.CTE_PEDIDO CP, VORTA_VEN.ENTIDADE EN\n"
      " WHERE CP.CODIGO_EMPRESA = " +
          FormatFloat("0", campo("CODIGO_EMPRESA")) +
          "\n"
          "   AND CP.ID_ENTIDADE_EMITENTE = (SELECT T.ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA T\n"
          "                                   WHERE T.SEQUENCIAL_TRANSPORTADORA = " +
          FormatFloat("0", campo("SEQUENCIAL_TRANSPORTADORA")) +
          ")\n"
          "   AND VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) > 0\n"
          "   AND CP.SITUACAO IN ('P', 'A')\n"
          "   AND EN.ID_ENTIDADE (+) = CP.ID_REMETENTE\n"
          " ORDER BY CP.ID_CTE_PEDIDO",
      1, pgWordSearch, 1, 1);
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("ID_CTE_PEDIDO")->SetValue(pedido);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_PedidoCTeExit(TObject*) {
  const Variant pedido = MainTable->FieldByName("ID_CTE_PEDIDO")->Value();
  if (pedido.IsNull()) return;
  auto cte = AbreQuery(
      "SELECT CP.SITUACAO,\n"
      "       (SELECT MIN(T.SEQUENCIAL_TRANSPORTADORA) FROM VORTA_VEN.TRANSPORTADORA T\n"
      "         WHERE T.ID_ENTIDADE = CP.ID_ENTIDADE_EMITENTE) SEQUENCIAL_TRANSPORTADORA,\n"
      "       VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) SALDO\n"
      "  FROM VORTA_FIS.CTE_PEDIDO CP\n"
      " WHERE CP.ID_CTE_PEDIDO = :ID_CTE_PEDIDO",
      {{"ID_CTE_PEDIDO", pedido}});
  auto recusa = [this](const char* texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, {mbOK});
    if (DBEdit_PedidoCTe->CanFocus()) DBEdit_PedidoCTe->SetFocus();
    Abort();
  };
  if (cte->IsEmpty() || cte->FieldByName("SEQUENCIAL_TRANSPORTADORA")->IsNull())
    recusa("Atenção! Pedido CT-e não cadastrado.", mtInformation);
  if (cte->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat() !=
      Numero(MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA")))
    recusa("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.",
           mtConfirmation);
  const std::string situacao = cte->FieldByName("SITUACAO")->AsString();
  if (situacao == "F") recusa("Atenção! O Pedido CT-e informado já está Fechado.", mtConfirmation);
  if (situacao == "C") recusa("Atenção! O Pedido CT-e informado foi Cancelado.", mtConfirmation);
  if (Numero(cte->FieldByName("SALDO")) <= 0)
    recusa("Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", mtInformation);
}

void TF_Faturamento_Detalhe_Romaneio::PesquisaCep(TDBEdit* edit) {
  Owned<TF_PesquisaGlobal2> pesquisa = Create<TF_PesquisaGlobal2>();
  Variant cep = pesquisa->Open("SELECT CEP \"CEP\", LOGRADOURO \"Logradouro\" FROM VORTA_FIN.CEP",
                               1, pgWordSearch, 1, 1);
  if (cep.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  edit->Field()->SetAsString(cep.AsString());
  CepExit(edit);
}

void TF_Faturamento_Detalhe_Romaneio::CepExit(TObject* Sender) {
  auto* edit = dynamic_cast<TDBEdit*>(Sender);
  if (!edit || !edit->Field() || Trim(edit->Field()->AsString()).empty()) return;
  auto cep = AbreQuery("SELECT 1 FROM VORTA_FIN.CEP WHERE CEP = :CEP",
                       {{"CEP", Variant(edit->Field()->AsString())}});
  if (!cep->IsEmpty()) return;
  MessageDlg("CEP Inexistente. Por Favor, verifique!", mtError, {mbOK});
  edit->Field()->SetValue(Variant());
  if (edit->CanFocus()) edit->SetFocus();
  Abort();
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_UFExit(TObject*) {
  if (!v_pedido_exportacao)
    MascaraPlacaVeiculo = MascaraPlaca(MainTable->FieldByName("UF_PLACA")->AsString());
}

}  // namespace vorta
