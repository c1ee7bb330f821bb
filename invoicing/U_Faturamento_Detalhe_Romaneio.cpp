#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"

#include <cmath>
#include <set>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "invoicing/U_Faturamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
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
  btnEncerrar->OnClick = [this](TObject* s) { btnEncerrarClick(s); };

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
  grdItens = make<TcxGrid>(this, "grdItens", tbsPedidosSemLeitor);
  grdItensDBTableView1 = make<TcxGridDBTableView>(this, "grdItensDBTableView1");
  grdItens->AddLevel(grdItensDBTableView1);
  auto colunaItem = [this](const char* nome, const char* titulo, const char* campo) {
    TcxGridDBColumn* c = grdItensDBTableView1->CreateColumn(nome);
    c->Caption = titulo;
    c->DataBinding.FieldName = campo;
    return c;
  };
  grdItensDBTableView1Quantidade =
      colunaItem("grdItensDBTableView1Quantidade", "Quantidade", "QUANTIDADE_EXPEDIDO");
  grdItensDBTableView1Peso = colunaItem("grdItensDBTableView1Peso", "Peso", "QUANTIDADE_PESO");
  grdItensDBTableView1EmFalta = colunaItem("grdItensDBTableView1EmFalta", "Em Falta", "CANCELADO");
  grdItensDBTableView1EmFalta->Properties.CheckBox = true;
  tbsPedidoSemLeitorUlvenor =
      Pagina(this, "tbsPedidoSemLeitorUlvenor", PageControl1, "Pedido Sem Leitor");
  tbsFretesPedidoManual = Pagina(this, "tbsFretesPedidoManual", PageControl1, "Fretes por Pedido");
  tbsCertificado = Pagina(this, "tbsCertificado", PageControl1, "Certificado Sanitário Nacional");
  pnlCertificadoBotoes = Painel(this, "pnlCertificadoBotoes", tbsCertificado);
  btn_Adiciona = make<TButton>(this, "btn_Adiciona", pnlCertificadoBotoes);
  btn_Adiciona->OnClick = [this](TObject* s) { btn_AdicionaClick(s); };
  btn_excluir = make<TButton>(this, "btn_excluir", pnlCertificadoBotoes);
  btn_excluir->OnClick = [this](TObject* s) { btn_excluirClick(s); };
  DBGrid2 = make<TDBGrid>(this, "DBGrid2", tbsCertificado);
  DBGrid2->PopupMenu = PopupMenu2;
  // One column: leaving the grid is leaving its column.
  DBGrid2->OnExit = [this](TObject* s) { DBGrid2ColExit(s); };
  Adiciona1->OnClick = [this](TObject* s) { btn_AdicionaClick(s); };
  Exclui1->OnClick = [this](TObject* s) { btn_excluirClick(s); };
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
  Q_Item_Pedido =
      NovaQuery("Q_Item_Pedido",
                "SELECT IP.*, PD.NUMERO_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.PESO_LIQUIDO\n"
                "  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR\n"
                " WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
                "   AND PR.SEQUENCIAL_PRODUTO (+) = IP.SEQUENCIAL_PRODUTO\n"
                "   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                " ORDER BY PD.NUMERO_PEDIDO, IP.SEQUENCIAL_ITEM_PEDIDO");
  Upd_Item_Pedido = make<TUpdateSQL>(this, "Upd_Item_Pedido");
  Upd_Item_Pedido->ModifySQL.SetText(
      "UPDATE /*PRG#4407*/ VORTA_VEN.ITEM_PEDIDO\n"
      "   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
      "       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO,\n"
      "       QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO, EXPEDIDO = NVL(:EXPEDIDO, 1),\n"
      "       NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO, CANCELADO = :CANCELADO,\n"
      "       ROTULO = :ROTULO, QUANTIDADE = :QUANTIDADE\n"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");
  Q_Item_Pedido->CachedUpdates = true;
  Q_Item_Pedido->UpdateObject = Upd_Item_Pedido;
  Q_Item_Pedido->AfterPost = [this](TDataSet& ds) { Q_Item_PedidoAfterPost(ds); };
  DS_Item_Pedido = make<TDataSource>(this, "DS_Item_Pedido");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);
  grdItensDBTableView1->DataController.SetDataSource(DS_Item_Pedido);

  Q_Certificado = NovaQuery("Q_Certificado",
                            "SELECT /*PRG#4407*/ C.*\n"
                            "  FROM VORTA_VEN.ROMANEIO_CERTIFICADO C\n"
                            " WHERE C.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                            " ORDER BY C.ID_ROMANEIO_CERTIFICADO");
  Upd_Certificado = make<TUpdateSQL>(this, "Upd_Certificado");
  Upd_Certificado->InsertSQL.SetText(
      "insert into VORTA_VEN.ROMANEIO_CERTIFICADO (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO, "
      "CERTIFICADO_SANITARIO_NACIONAL) values (:ID_ROMANEIO_CERTIFICADO, :SEQUENCIAL_ROMANEIO, "
      ":CERTIFICADO_SANITARIO_NACIONAL)");
  Upd_Certificado->ModifySQL.SetText(
      "update VORTA_VEN.ROMANEIO_CERTIFICADO\n"
      "   set ID_ROMANEIO_CERTIFICADO = :ID_ROMANEIO_CERTIFICADO,\n"
      "       SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,\n"
      "       CERTIFICADO_SANITARIO_NACIONAL = :CERTIFICADO_SANITARIO_NACIONAL\n"
      " where ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO");
  Upd_Certificado->DeleteSQL.SetText(
      "delete from VORTA_VEN.ROMANEIO_CERTIFICADO\n"
      " where ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO\n"
      "   and SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO");
  Q_Certificado->CachedUpdates = true;
  Q_Certificado->UpdateObject = Upd_Certificado;
  Q_Certificado->OnNewRecord = [this](TDataSet& ds) { Q_CertificadoNewRecord(ds); };
  Q_Certificado->BeforePost = [this](TDataSet& ds) { Q_CertificadoBeforePost(ds); };
  Q_Certificado->AfterPost = [this](TDataSet& ds) { Q_CertificadoAfterPost(ds); };
  DS_Certificado = make<TDataSource>(this, "DS_Certificado");
  DS_Certificado->SetDataSet(Q_Certificado);
  DBGrid2->SetDataSource(DS_Certificado);
  TColumn* csn = DBGrid2->AddColumn("CERTIFICADO_SANITARIO_NACIONAL");
  csn->Title.Caption = "CSN";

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
  Q_Certificado->Close();
  Q_Certificado->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(numero);
  Q_Certificado->Open();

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
  ColunasItensEditaveis(btnEncerrar->Caption == "&Fechar Romaneio");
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

void TF_Faturamento_Detalhe_Romaneio::ColunasItensEditaveis(bool Editaveis) {
  for (TcxGridDBColumn* c :
       {grdItensDBTableView1Quantidade, grdItensDBTableView1Peso, grdItensDBTableView1EmFalta})
    c->Options.Editing = Editaveis;
}

void TF_Faturamento_Detalhe_Romaneio::ConsisteMonitoramentoViagem() {
  if (Q_Parametros->IsEmpty() || Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString() != "T")
    return;
  if (Trim(MainTable->FieldByName("POLYLINE_ROTEIRIZADOR")->AsString()).empty()) return;
  if (Trim(DBEdit2->Text()).empty()) {
    MessageDlg(
        "Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de "
        "Viagens Trafegus!",
        mtWarning, {mbOK}, 0);
    Abort();
  }
  if (Trim(DBEdit_Motorista->Text()).empty()) {
    MessageDlg(
        "Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de "
        "Viagens Trafegus!",
        mtWarning, {mbOK}, 0);
    Abort();
  }
}

void TF_Faturamento_Detalhe_Romaneio::GravaRomaneioAgora() {
  MainTable->Post();
  MainTable->ApplyUpdates();
  MainTable->CommitUpdates();
  MainTable->Edit();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost(TDataSet&) {
  TDatabase* banco = Q_Item_Pedido->Database();
  const bool propria = !banco->InTransaction();
  if (propria) banco->StartTransaction();
  try {
    Q_Item_Pedido->ApplyUpdates();
    if (propria) banco->Commit();
  } catch (...) {
    if (propria && banco->InTransaction()) banco->Rollback();
    throw;
  }
  Q_Item_Pedido->CommitUpdates();
}

void TF_Faturamento_Detalhe_Romaneio::btnEncerrarClick(TObject*) {
  F_Faturamento->grava_romaneio = true;
  // The lock follows the seal as stored, not a seal typed for a closing that
  // was refused or not confirmed: the clerk must still be able to correct the
  // items the closing refused.
  auto cauda = [this] {
    BloqueiaRomaneioLacrado(BuscaValorCampo("VORTA_VEN.ROMANEIO", "NUMERO_LACRE",
                                            "SEQUENCIAL_ROMANEIO",
                                            MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value())
                                .AsString());
    ColunasItensEditaveis(btnEncerrar->Caption == "&Fechar Romaneio");
  };
  try {
    if (btnEncerrar->Caption == "&Reabrir Romaneio")
      ReabreRomaneio();
    else
      FechaRomaneio();
  } catch (...) {
    cauda();
    throw;
  }
  cauda();
}

namespace {

// Runs the writes of a closing or a reopening in one transaction. On failure
// the item list is read again, so that it shows what is stored, and the
// romaneio fields the action changed get their values back.
template <class Escrita>
void EmTransacao(TQuery* romaneio, TQuery* itens, const std::vector<const char*>& campos,
                 Escrita escrita) {
  std::vector<Variant> antes;
  for (const char* c : campos) antes.push_back(romaneio->FieldByName(c)->Value());
  TDatabase* banco = romaneio->Database();
  const bool propria = !banco->InTransaction();
  if (propria) banco->StartTransaction();
  try {
    escrita();
    if (propria) banco->Commit();
  } catch (...) {
    if (propria && banco->InTransaction()) banco->Rollback();
    if (itens->State() == dsEdit || itens->State() == dsInsert) itens->Cancel();
    itens->CancelUpdates();
    const int linha = itens->RecNo();
    itens->Close();
    itens->Open();
    if (linha > 0 && linha <= itens->RecordCount()) itens->SetRecNo(linha);
    if (romaneio->State() != dsEdit) romaneio->Edit();
    for (size_t i = 0; i < campos.size(); ++i) romaneio->FieldByName(campos[i])->SetValue(antes[i]);
    throw;
  }
}

}  // namespace

void TF_Faturamento_Detalhe_Romaneio::FechaRomaneio() {
  if (MessageDlg("Deseja fechar o Romaneio? ", mtConfirmation, mbYesNo, 0) != mrYes) return;
  if (ActiveControl() == DBEdit_Lacre) DBEdit_HorarioLacre->SetFocus();
  TQuery* romaneio = MainTable;
  if (Trim(romaneio->FieldByName("NUMERO_LACRE")->AsString()).empty()) {
    MessageDlg("Atenção! É necessário informar o número do lacre!", mtError, {mbOK}, 0);
    Abort();
  }
  ConsisteMonitoramentoViagem();

  vCodigoModalidadeFrete = romaneio->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  bool& frete = F_Faturamento->frete;
  frete = false;
  TQuery* parametros = F_Faturamento->Q_Parametros;
  if (parametros->Active() && !parametros->IsEmpty() &&
      parametros->FieldByName("FECHAMENTO_FRETE_FATURAMENTO")->AsFloat() == 1) {
    if (vCodigoModalidadeFrete == 0)
      frete = true;
    else if (vCodigoModalidadeFrete == 3)
      frete = F_Faturamento->cobrarFreteCliente(
          romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  }
  if (F_Faturamento->grava_romaneio && frete &&
      romaneio->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull()) {
    MessageDlg(
        "Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!",
        mtWarning, {mbOK}, 0);
    Abort();
  }
  const bool consistePeso = parametros->Active() && !parametros->IsEmpty() &&
                            parametros->FieldByName("CONSISTE_EXPED_PESO_LIQUIDO")->AsFloat() == 1;

  TQuery* itens = Q_Item_Pedido;
  if (itens->State() == dsEdit || itens->State() == dsInsert) itens->Post();
  auto campo = [itens](const char* nome) { return itens->FieldByName(nome); };
  auto recusa = [&](const std::string& texto) {
    MessageDlg(texto + campo("CODIGO_PRODUTO")->AsString() + " - " + campo("DESCRICAO")->AsString(),
               mtError, {mbOK}, 0);
    Abort();
  };
  auto fecha = [&] {
    for (itens->First(); !itens->Eof(); itens->Next()) {
      const bool cancelado = campo("CANCELADO")->AsFloat() == 1;
      const double peso = campo("QUANTIDADE_PESO")->AsFloat();
      const double quantidade = campo("QUANTIDADE_EXPEDIDO")->AsFloat();
      if (peso == 0 && !cancelado) recusa("Atenção! Informe o Peso para o Produto ");
      if (quantidade == 0 && !cancelado) recusa("Atenção! Informe a Quantidade para o Produto ");
      if (consistePeso) {
        const double pesoProduto = campo("PESO_LIQUIDO")->AsFloat();
        if (pesoProduto == 0) recusa("Atenção! Informe o Peso Líquido para o Produto ");
        const double prevista = peso / pesoProduto;
        if (std::fabs(quantidade - prevista) > 1) {
          MessageDlg("Atenção! Quantidade x Peso divergente. Pedido: " +
                         campo("NUMERO_PEDIDO")->AsString() + ", Produto " +
                         campo("CODIGO_PRODUTO")->AsString() + " - " +
                         campo("DESCRICAO")->AsString() + ". Quantidade Prevista " +
                         FloatToStr(RoundHalfEven(prevista + 0.4999, 0)) +
                         " quantidade informada " + FloatToStr(RoundHalfEven(quantidade, 2)),
                     mtError, {mbOK}, 0);
          Abort();
        }
      }
      if (cancelado) {
        itens->Edit();
        campo("ROTULO")->SetAsString("CANCELADO");
        campo("EXPEDIDO")->SetValue(Variant(1));
        campo("QUANTIDADE")->SetValue(Variant(0));
        itens->Post();
      }
    }

    if (romaneio->State() != dsEdit) romaneio->Edit();
    romaneio->FieldByName("DATA_LIBERACAO_FATURAMENTO")->SetValue(Variant(DataHoraServidor()));
    romaneio->FieldByName("USUARIO_LIBERACAO_FATURAMENTO")->SetAsString(UsuarioAtual());
    GravaRomaneioAgora();

    for (itens->First(); !itens->Eof(); itens->Next()) {
      if (campo("QUANTIDADE_EXPEDIDO")->AsFloat() > 0 &&
          campo("MODO_EMBARQUE")->AsString() == "B" && campo("CANCELADO")->AsFloat() != 1) {
        itens->Edit();
        campo("EXPEDIDO")->SetValue(Variant(1));
        itens->Post();
      }
    }
  };
  EmTransacao(romaneio, itens, {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO"},
              fecha);
}

void TF_Faturamento_Detalhe_Romaneio::ReabreRomaneio() {
  if (MessageDlg("Deseja reabrir o romaneio? ", mtConfirmation, mbYesNo, 0) != mrYes) return;
  TQuery* romaneio = MainTable;
  auto faturados = AbreQuery(
      "SELECT COUNT(*) QTD_PEDIDOS FROM VORTA_VEN.PEDIDO\n"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND DATA_FATURAMENTO IS NOT NULL",
      {{"SEQUENCIAL_ROMANEIO", romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
  if (faturados->FieldByName("QTD_PEDIDOS")->AsFloat() > 0) {
    MessageDlg("Atenção romaneio já faturado! Não é permitido desfazer o encerramento!", mtError,
               {mbOK}, 0);
    Abort();
  }
  TQuery* itens = Q_Item_Pedido;
  auto campo = [itens](const char* nome) { return itens->FieldByName(nome); };
  auto reabre = [&] {
    if (romaneio->State() != dsEdit) romaneio->Edit();
    for (const char* c :
         {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO", "NUMERO_LACRE"})
      romaneio->FieldByName(c)->Clear();
    if (itens->State() == dsEdit || itens->State() == dsInsert) itens->Post();
    for (itens->First(); !itens->Eof(); itens->Next()) {
      itens->Edit();
      if (campo("CANCELADO")->AsFloat() == 1 && campo("MODO_EMBARQUE")->AsString() == "B") {
        campo("ROTULO")->Clear();
        campo("QUANTIDADE")->SetValue(campo("QUANTIDADE_ORIGINAL")->Value());
      }
      campo("EXPEDIDO")->SetValue(Variant(0));
      itens->Post();
    }
    GravaRomaneioAgora();
  };
  EmTransacao(romaneio, itens,
              {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO", "NUMERO_LACRE"},
              reabre);
}

void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(TObject* Sender) {
  ConsisteMonitoramentoViagem();
  TQuery* romaneio = MainTable;
  // The modality as it stands on the screen, also when the clerk changed it.
  vCodigoModalidadeFrete = romaneio->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  const char modalidade = std::to_string(vCodigoModalidadeFrete).front();
  if (ParametroNumero("VALIDAR_TIPO_FRETE_ROMANEIO") == 1 &&
      (modalidade == '0' || modalidade == '3')) {
    for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_VEICULO", "SEQUENCIAL_TRANSPORTADORA"}) {
      if (romaneio->FieldByName(c)->AsFloat() != 0) continue;
      Application().MessageBox(
          "Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\rNeste caso, os "
          "campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!",
          "Atenção", MB_ICONWARNING | MB_OK);
      Abort();
    }
  }
  // The invoicing screen's romaneio checks hold a real save to its detail rules.
  F_Faturamento->grava_romaneio = true;

  if (Q_Certificado->Active()) {
    if (!Q_Certificado->IsEmpty() &&
        Trim(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).empty())
      btn_excluirClick(this);  // a stored row whose number was cleared goes at once
    if (Q_Certificado->State() == dsEdit || Q_Certificado->State() == dsInsert)
      Q_Certificado->Post();
  }
  if (PageControl1->ActivePage() == tbsPedidosSemLeitor &&
      (Q_Item_Pedido->State() == dsEdit || Q_Item_Pedido->State() == dsInsert))
    Q_Item_Pedido->Post();

  TF_DetailGrid2::B_GravaClick(Sender);
}

// ---- sanitary certificates ------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick(TObject*) {
  // An empty new row is already the row to type in; posting it to append
  // another would only discard it.
  const bool vazia =
      Q_Certificado->State() == dsInsert &&
      Trim(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).empty();
  if (!vazia) Q_Certificado->Append();
  if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
  DBGrid2->SetSelectedIndex(0);
}

void TF_Faturamento_Detalhe_Romaneio::btn_excluirClick(TObject*) {
  if (Q_Certificado->IsEmpty()) {
    Application().MessageBox("Não existe nenhum registro para ser excluído!", ".:: Advertência ::.",
                             MB_ICONWARNING | MB_OK);
    return;
  }
  const bool gravado = Q_Certificado->State() != dsInsert;
  Q_Certificado->Delete();
  if (!gravado) return;
  Q_Certificado->ApplyUpdates();
  Q_Certificado->CommitUpdates();
}

void TF_Faturamento_Detalhe_Romaneio::DBGrid2ColExit(TObject*) {
  const TDataSetState estado = Q_Certificado->State();
  if ((estado == dsEdit || estado == dsInsert) &&
      !Trim(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).empty())
    Q_Certificado->Post();
  if (Q_Certificado->State() != dsInsert) Q_Certificado->Append();
  DBGrid2->SetSelectedIndex(0);
}

void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoNewRecord(TDataSet& DataSet) {
  DataSet.FieldByName("ID_ROMANEIO_CERTIFICADO")
      ->SetValue(Variant(ProximoSequencial("VORTA_VEN.SQ_ROMANEIO_CERTIFICADO")));
  DataSet.FieldByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
}

void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoBeforePost(TDataSet& DataSet) {
  if (!Trim(DataSet.FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).empty()) return;
  DataSet.Cancel();
  Abort();
}

void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoAfterPost(TDataSet&) {
  Q_Certificado->ApplyUpdates();
  Q_Certificado->CommitUpdates();
}

void TF_Faturamento_Detalhe_Romaneio::FormKeyPress(TObject* Sender, TChar& Key) {
  // Enter at the last column of the certificate grid opens the next certificate.
  if (Key == 13 && ActiveControl() == DBGrid2 && PageControl1->ActivePage() == tbsCertificado &&
      DBGrid2->SelectedIndex() == DBGrid2->ColumnCount() - 1)
    btn_AdicionaClick(DBGrid2);
  TF_DetailGrid2::FormKeyPress(Sender, Key);
}

void TF_Faturamento_Detalhe_Romaneio::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  if (Q_Item_Pedido->State() == dsEdit || Q_Item_Pedido->State() == dsInsert) Q_Item_Pedido->Post();
}

}  // namespace vorta
