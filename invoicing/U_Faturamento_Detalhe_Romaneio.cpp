#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"

#include <map>
#include <set>
#include <vector>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_FaturamentoRemessaFormacaoLote.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/os/Files.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio = nullptr;

namespace {

constexpr int kTagLacrado = 99;

TcxGridDBColumn* Coluna(TcxGridDBTableView* view, const std::string& nome, const std::string& campo,
                        const std::string& titulo) {
  TcxGridDBColumn* c = view->CreateColumn(nome);
  c->DataBinding.FieldName = campo;
  c->Caption = titulo;
  c->Options.Editing = false;
  return c;
}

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
  btnImportarPesos->OnClick = [this](TObject* s) { b_ImportaPesosClick(s); };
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
  chkImportarPesos->OnClick = [this](TObject* s) { CheckBox1Click(s); };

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
  btnImportar->OnClick = [this](TObject* s) { B_importarClick(s); };
  B_Detalhes = make<TButton>(this, "B_Detalhes", tbsExpedicaoArmazem);
  B_Detalhes->Caption = "&Detalhes";
  B_Detalhes->OnClick = [this](TObject* s) { B_DetalhesClick(s); };
  lblNotaRetorno = rotulo("lblNotaRetorno", tbsExpedicaoArmazem, "Nota Retorno");
  DBEdit_NotaRetorno = edit("DBEdit_NotaRetorno", tbsExpedicaoArmazem, "SEQUENCIAL_NOTA_ENTRADA");
  DBEdit_NotaRetorno->OnExit = [this](TObject* s) { DBEdit_NotaRetornoExit(s); };
  DBEdit_NotaRetorno->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    DBEdit_NotaRetornoKeyDown(s, k, sh);
  };
  b_nota_retorno = pesquisa("b_nota_retorno", tbsExpedicaoArmazem);
  b_nota_retorno->OnClick = [this](TObject* s) { b_nota_retornoClick(s); };
  auto exibe = [this](const char* nome) {
    auto* e = make<TEdit>(this, nome, tbsExpedicaoArmazem);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  edtNumeroNotaRetorno = exibe("edtNumeroNotaRetorno");
  edtEmissaoNotaRetorno = exibe("edtEmissaoNotaRetorno");
  edtArmazem = exibe("edtArmazem");
  tbsTransporte = Pagina(this, "tbsTransporte", PageControl1, "Transporte");
  pgcTransporte = make<TPageControl>(this, "pgcTransporte", tbsTransporte);
  tbsProdutoPredominante =
      Pagina(this, "tbsProdutoPredominante", pgcTransporte, "Produto Predominante");
  tbsValePedagio = Pagina(this, "tbsValePedagio", pgcTransporte, "Vale Pedágio");
  tbsPagamentoFrete = Pagina(this, "tbsPagamentoFrete", pgcTransporte, "Pagamento Frete");
  tbsRemessaFormacaoLote =
      Pagina(this, "tbsRemessaFormacaoLote", PageControl1, "Remessa Formação Lote");
  btnIncluiRemessaFormacaoLote =
      make<TButton>(this, "btnIncluiRemessaFormacaoLote", tbsRemessaFormacaoLote);
  btnIncluiRemessaFormacaoLote->Caption = "Inclui Remessa Formação Lote";
  btnIncluiRemessaFormacaoLote->OnClick = [this](TObject* s) {
    btnIncluiRemessaFormacaoLoteClick(s);
  };
  btnExcluiRemessaFormacaoLote =
      make<TButton>(this, "btnExcluiRemessaFormacaoLote", tbsRemessaFormacaoLote);
  btnExcluiRemessaFormacaoLote->Caption = "Exclui Remessa Formação Lote";
  btnExcluiRemessaFormacaoLote->OnClick = [this](TObject* s) {
    btnExcluiRemessaFormacaoLoteClick(s);
  };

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
  grdItens = make<TcxGrid>(this, "grdItens", tbsPedidosSemLeitor);
  grdItensDBTableView1 = make<TcxGridDBTableView>(this, "grdItensDBTableView1");
  grdItensDBTableView1->DataController.SetDataSource(DS_Item_Pedido);
  grdItens->AddLevel(grdItensDBTableView1);
  grdArmazemPedidos = make<TcxGrid>(this, "grdArmazemPedidos", tbsPedidos);
  grdArmazemPedidosDBTableView1 = make<TcxGridDBTableView>(this, "grdArmazemPedidosDBTableView1");
  grdArmazemPedidosDBTableView1->DataController.SetDataSource(DS_Item_Pedido);
  grdArmazemPedidosDBTableView1->OptionsData.Editing = false;
  grdArmazemPedidos->AddLevel(grdArmazemPedidosDBTableView1);
  Coluna(grdArmazemPedidosDBTableView1, "grdArmazemPedidosNUMERO_PEDIDO", "NUMERO_PEDIDO", "Pedido")
      ->SetGroupIndex(0);

  Q_Pedidos =
      NovaQuery("Q_Pedidos",
                "SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, DATA_EMISSAO, CODIGO_CLIENTE\n"
                "  FROM VORTA_VEN.PEDIDO\n"
                " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                "   AND SITUACAO = 'A'\n"
                " ORDER BY SEQUENCIAL_PEDIDO");
  Q_Ins_ItemPedidoLote = NovaQuery(
      "Q_Ins_ItemPedidoLote",
      "INSERT /*PRG#4407*/ INTO VORTA_VEN.ITEM_PEDIDO_LOTE\n"
      "  (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO, NUMERO_CAIXA,\n"
      "   DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM)\n"
      "VALUES\n"
      "  (VORTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, :ID_LOTE, :PESO,\n"
      "   :NUMERO_CAIXA, :DATA_PRODUCAO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_MOVIMENTACAO,\n"
      "   :PESO_EMBALAGEM)");
  Q_Produto = NovaQuery("Q_Produto",
                        "SELECT SEQUENCIAL_PRODUTO FROM VORTA_VEN.PRODUTO\n"
                        " WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO");
  Q_ItemPedido = NovaQuery("Q_ItemPedido",
                           "SELECT SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO\n"
                           " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                           "   AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");
  Q_Atualiza_Item_Pedido = NovaQuery(
      "Q_Atualiza_Item_Pedido",
      "BEGIN\n"
      "  FOR R IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO\n"
      "             WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) LOOP\n"
      "    UPDATE VORTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1\n"
      "     WHERE SEQUENCIAL_ITEM_PEDIDO = R.SEQUENCIAL_ITEM_PEDIDO;\n"
      "    VORTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(R.SEQUENCIAL_ITEM_PEDIDO);\n"
      "  END LOOP;\n"
      "  COMMIT;\n"
      "END;");
  Q_ImportaItensPedido = NovaQuery(
      "Q_ImportaItensPedido",
      "SELECT SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO,\n"
      "       VORTA_VEN.PESO_BRUTO_PRODUTO(SEQUENCIAL_PRODUTO, QUANTIDADE_PESO, 0,\n"
      "                                    NVL(QUANTIDADE_EXPEDIDO, 0)) QUANTIDADE_PESO_BRUTO\n"
      "  FROM (SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO,\n"
      "               PR.CODIGO_PRODUTO,\n"
      "               DECODE(IP.TIPO_UNIDADE_MEDIDA, 'U', IP.QUANTIDADE,\n"
      "                      DECODE(IP.QUANTIDADE_EXPEDIDO, 0, 1, NULL)) QUANTIDADE_EXPEDIDO,\n"
      "               NVL(DECODE(IP.TIPO_UNIDADE_MEDIDA, 'U', PR.PESO_LIQUIDO * IP.QUANTIDADE,\n"
      "                          IP.QUANTIDADE), 0) QUANTIDADE_PESO\n"
      "          FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR\n"
      "         WHERE PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      "           AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "           AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
      " ORDER BY CODIGO_PRODUTO");

  Q_Romaneio = NovaQuery("Q_Romaneio",
                         "SELECT R.ARQUIVO_IMPORTADO, A.DESCRICAO DESC_ARMAZEM\n"
                         "  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.ARMAZEM_EXPORTACAO A\n"
                         " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                         "   AND A.ID_ARMAZEM_EXPORTACAO (+) = R.ID_ARMAZEM_EXPORTACAO");
  Q_Inconsistencias = NovaQuery("Q_Inconsistencias",
                                "SELECT ID_ROMANEIO_DIVERGENCIA, TIPO, DESCRICAO\n"
                                "  FROM VORTA_VEN.ROMANEIO_DIVERGENCIA\n"
                                " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                " ORDER BY ID_ROMANEIO_DIVERGENCIA");
  DS_Inconsistencias = make<TDataSource>(this, "DS_Inconsistencias");
  DS_Inconsistencias->SetDataSet(Q_Inconsistencias);
  grdInconsistencias = make<TcxGrid>(this, "grdInconsistencias", tbsInconsistencias);
  grdInconsistenciasDBTableView1 = make<TcxGridDBTableView>(this, "grdInconsistenciasDBTableView1");
  grdInconsistenciasDBTableView1->DataController.SetDataSource(DS_Inconsistencias);
  grdInconsistencias->AddLevel(grdInconsistenciasDBTableView1);
  Coluna(grdInconsistenciasDBTableView1, "grdInconsistenciasTIPO", "TIPO", "Tipo");
  Coluna(grdInconsistenciasDBTableView1, "grdInconsistenciasDESCRICAO", "DESCRICAO", "Descrição");
  Q_InconsistenciasObrigatorias = NovaQuery("Q_InconsistenciasObrigatorias",
                                            "SELECT ID_ROMANEIO_DIVERGENCIA\n"
                                            "  FROM VORTA_VEN.ROMANEIO_DIVERGENCIA\n"
                                            " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                            "   AND TIPO = 'O'");
  Q_DesfazerImportacao =
      NovaQuery("Q_DesfazerImportacao",
                "BEGIN\n"
                "  VORTA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA(p_sequencial_romaneio => "
                ":SEQUENCIAL_ROMANEIO);\n"
                "  COMMIT;\n"
                "END;");
  Q_ValidaArquivo = NovaQuery("Q_ValidaArquivo",
                              "BEGIN\n"
                              "  VORTA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA(\n"
                              "    p_sequencial_romaneio => :p_sequencial_romaneio,\n"
                              "    p_sequencial_pedido => :p_sequencial_pedido,\n"
                              "    p_quantidade_caracteres => :p_quantidade_caracteres,\n"
                              "    p_codigo_produto => :p_codigo_produto,\n"
                              "    p_quantidade => :p_quantidade,\n"
                              "    p_peso => :p_peso,\n"
                              "    p_codigo_barras => :p_codigo_barras,\n"
                              "    p_linha => :p_linha,\n"
                              "    p_quantidade_expedido => :p_quantidade_expedido,\n"
                              "    p_quantidade_peso => :p_quantidade_peso,\n"
                              "    p_quantidade_nota => :p_quantidade_nota,\n"
                              "    p_peso_nota => :p_peso_nota,\n"
                              "    p_valida_totais => :p_valida_totais,\n"
                              "    p_valida_total_geral => :p_valida_total_geral);\n"
                              "END;");
  Q_TempRemessaArmazem =
      NovaQuery("Q_TempRemessaArmazem",
                "SELECT T.CODIGO_PRODUTO, T.SEQUENCIAL_PEDIDO, SUM(T.QUANTIDADE) QUANTIDADE,\n"
                "       SUM(T.PESO) PESO,\n"
                "       (SELECT SUM(X.QUANTIDADE) FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM X\n"
                "         WHERE X.CODIGO_PRODUTO = T.CODIGO_PRODUTO) QUANTIDADE_TOTAL,\n"
                "       (SELECT SUM(X.PESO) FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM X\n"
                "         WHERE X.CODIGO_PRODUTO = T.CODIGO_PRODUTO) PESO_TOTAL\n"
                "  FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM T\n"
                " GROUP BY T.CODIGO_PRODUTO, T.SEQUENCIAL_PEDIDO\n"
                " ORDER BY T.CODIGO_PRODUTO, T.SEQUENCIAL_PEDIDO");
  Q_LayoutRetornoArmazenagem =
      NovaQuery("Q_LayoutRetornoArmazenagem",
                "SELECT C.NOME, C.POSICAO_INICIAL, C.TAMANHO\n"
                "  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.ARMAZEM_EXPORTACAO A,\n"
                "       VORTA_VEN.LAYOUT_IMP_REGISTRO LR, VORTA_VEN.LAYOUT_IMP_CAMPO C\n"
                " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                "   AND A.ID_ARMAZEM_EXPORTACAO = R.ID_ARMAZEM_EXPORTACAO\n"
                "   AND LR.ID_LAYOUT_IMP = A.ID_LAYOUT_INTEGRACAO_RET_FAT\n"
                "   AND C.ID_LAYOUT_IMP_REGISTRO = LR.ID_LAYOUT_IMP_REGISTRO\n"
                " ORDER BY C.POSICAO_INICIAL");

  Q_ItemPedidoExportacao = NovaQuery("Q_ItemPedidoExportacao", SqlRemessaFormacaoLoteRomaneio());
  DS_ItemPedidoExportacao = make<TDataSource>(this, "DS_ItemPedidoExportacao");
  DS_ItemPedidoExportacao->SetDataSet(Q_ItemPedidoExportacao);
  grdRemessaFormacaoLote = make<TcxGrid>(this, "grdRemessaFormacaoLote", tbsRemessaFormacaoLote);
  grdRemessaFormacaoLoteDBTableView1 =
      make<TcxGridDBTableView>(this, "grdRemessaFormacaoLoteDBTableView1");
  {
    TcxGridDBTableView* v = grdRemessaFormacaoLoteDBTableView1;
    v->DataController.SetDataSource(DS_ItemPedidoExportacao);
    v->DataController.KeyFieldNames = "ID_ITEM_PEDIDO_EXPORTACAO";
    grdRemessaFormacaoLote->AddLevel(v);
    Coluna(v, "grdRemessaFormacaoLotePEDIDO", "PEDIDO", "Pedido:");
    Coluna(v, "grdRemessaFormacaoLoteNFE", "NFE", "NFe");
    Coluna(v, "grdRemessaFormacaoLoteCODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto");
    Coluna(v, "grdRemessaFormacaoLoteDESCRICAO", "DESCRICAO", "Descrição");
    Coluna(v, "grdRemessaFormacaoLoteQUANTIDADE_ENVIADA", "QUANTIDADE_ENVIADA", "Qtde Lote");
    Coluna(v, "grdRemessaFormacaoLoteQUANTIDADE_EXPORTADA", "QUANTIDADE_EXPORTADA",
           "Quantidade Exportado");
  }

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
  MostraSituacaoImportacao();
  DBEdit_NotaRetornoExit(DBEdit_NotaRetorno);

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
  if (!tbsRemessaFormacaoLote->TabVisible) return;
  AbreRemessaFormacaoLote();
  PageControl1->SetActivePage(tbsRemessaFormacaoLote);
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

double TF_Faturamento_Detalhe_Romaneio::NumeroRomaneio() const {
  return MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
}

void TF_Faturamento_Detalhe_Romaneio::ReabreItens() {
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
  Q_Item_Pedido->Open();
}

// ---- weights import ----------------------------------------------------------------

namespace {

// A box file's numbers: "," decimal and "." thousands, whatever the
// library's settings are at the time.
double NumeroCaixa(const std::string& texto) {
  std::string limpo;
  for (char c : texto)
    if (c != '.') limpo += c == ',' ? DefaultFormatSettings().DecimalSeparator : c;
  return StrToFloat(limpo);
}

struct LinhaCaixa {
  double pedido = 0;
  std::string codigoProduto;
  double peso = 0, pesoEmbalagem = 0, quantidade = 0;
  std::string numeroCaixa, idLote;
  TDateTime producao;
  Variant produto, item;
};

// Raises EConvertError on a field that is not a number or a date.
LinhaCaixa LeLinhaCaixa(const std::string& linha) {
  auto campo = [&linha](int posicao, int tamanho) { return Trim(Copy(linha, posicao, tamanho)); };
  LinhaCaixa l;
  l.pedido = StrToInt(campo(1, 6));
  const std::string caixa1 = campo(8, 8), caixa2 = campo(17, 3);
  l.codigoProduto = campo(29, 4);
  const std::string pesoTexto = campo(39, 8);
  l.peso = NumeroCaixa(pesoTexto);
  l.pesoEmbalagem = NumeroCaixa(campo(48, 7));
  l.quantidade = NumeroCaixa(campo(56, 3));
  const std::string ano = campo(63, 4), mes = campo(67, 2), dia = campo(69, 2);
  l.producao = EncodeDateTime(StrToInt(ano), StrToInt(mes), StrToInt(dia), StrToInt(campo(72, 2)),
                              StrToInt(campo(74, 2)), 0, 0);
  // A box without a number of its own is named after its product and weight.
  l.numeroCaixa = caixa1 == "00000000" ? "9" + FormatFloat("0000", StrToInt(l.codigoProduto)) +
                                             Copy(FormatFloat("0000000", l.peso * 1000), 1, 6)
                                       : caixa1 + caixa2;
  l.idLote = l.numeroCaixa + "000000000" + l.codigoProduto + Copy(pesoTexto, 1, 4) +
             Copy(pesoTexto, 6, 8) + "0" + Copy(ano, 3, 2) + mes + dia;
  return l;
}

// The lines of a text file without their line breaks; a final line break
// does not start another line.
std::vector<std::string> LinhasArquivo(const std::string& texto) {
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string linha = texto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(linha);
    inicio = fim + 1;
  }
  return linhas;
}

}  // namespace

void TF_Faturamento_Detalhe_Romaneio::CheckBox1Click(TObject*) {
  const bool importa = chkImportarPesos->Checked();
  grdItensDBTableView1->OptionsData.Editing = !importa;
  btnImportarPesos->SetEnabled(importa);
}

void TF_Faturamento_Detalhe_Romaneio::b_ImportaPesosClick(TObject*) {
  Q_Pedidos->Close();
  Q_Pedidos->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
  Q_Pedidos->Open();
  lblProgresso->Caption = "Buscando arquivos...";
  Application().ProcessMessages();

  struct Arquivo {
    double pedido;
    std::string nome, caminho;
    std::vector<LinhaCaixa> linhas;
  };
  std::vector<Arquivo> arquivos;
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
    const double pedido = Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    const std::string numero = FormatFloat("000000", pedido);
    const std::string nome = numero + ".EXP";
    const std::string caminho = Folders::TempFolder() + nome;
    if (!FileExists(caminho)) {
      MessageDlg("Arquivo: (" + numero + ".EXP) para importação não Encontrado!!!", mtError,
                 {mbOK});
      lblProgresso->Caption = "Erro na Busca de Arquivos...";
      Abort();
    }
    arquivos.push_back({pedido, nome, caminho, {}});
  }

  lblProgresso->Caption = "Importando dados do arquivo...";
  // Every line is read and matched to its order item before anything is
  // written: a box row without its item would be lost weight, and a file
  // refused halfway would leave the orders half imported.
  for (Arquivo& arquivo : arquivos) {
    const std::vector<std::string> linhas = LinhasArquivo(ReadFileText(arquivo.caminho));
    for (size_t n = 0; n < linhas.size(); ++n) {
      if (Trim(linhas[n]).empty()) continue;
      const std::string onde = "Arquivo " + arquivo.nome + ", linha " + std::to_string(n + 1);
      LinhaCaixa linha;
      try {
        linha = LeLinhaCaixa(linhas[n]);
      } catch (const EConvertError& e) {
        lblProgresso->Caption = "";
        throw Exception(onde + ": " + e.Message());
      }
      Q_Produto->Close();
      Q_Produto->ParamByName("CODIGO_PRODUTO").SetAsFloat(StrToInt(linha.codigoProduto));
      Q_Produto->Open();
      if (!Q_Produto->IsEmpty()) {
        linha.produto = Q_Produto->FieldByName("SEQUENCIAL_PRODUTO")->Value();
        Q_ItemPedido->Close();
        Q_ItemPedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(linha.pedido);
        Q_ItemPedido->ParamByName("SEQUENCIAL_PRODUTO").SetValue(linha.produto);
        Q_ItemPedido->Open();
        if (!Q_ItemPedido->IsEmpty())
          linha.item = Q_ItemPedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
      }
      if (linha.item.IsNull()) {
        lblProgresso->Caption = "";
        throw Exception(onde + ": produto " + linha.codigoProduto + " não encontrado no pedido " +
                        FormatFloat("0", linha.pedido) + ".");
      }
      arquivo.linhas.push_back(std::move(linha));
    }
  }

  TDatabase* banco = Q_Ins_ItemPedidoLote->Database();
  const bool propria = !banco->InTransaction();
  if (propria) banco->StartTransaction();
  try {
    for (const Arquivo& arquivo : arquivos) {
      for (const LinhaCaixa& l : arquivo.linhas) {
        TParams& p = Q_Ins_ItemPedidoLote->Params;
        p.ParamByName("SEQUENCIAL_ITEM_PEDIDO").SetValue(l.item);
        p.ParamByName("ID_LOTE").SetAsString(l.idLote);
        p.ParamByName("PESO").SetAsFloat(l.peso);
        p.ParamByName("NUMERO_CAIXA").SetAsString(l.numeroCaixa);
        p.ParamByName("DATA_PRODUCAO").SetAsDateTime(l.producao);
        p.ParamByName("SEQUENCIAL_PRODUTO").SetValue(l.produto);
        p.ParamByName("QUANTIDADE").SetAsFloat(l.quantidade);
        p.ParamByName("DATA_MOVIMENTACAO").SetAsDateTime(Now());
        p.ParamByName("PESO_EMBALAGEM").SetAsFloat(l.pesoEmbalagem);
        Q_Ins_ItemPedidoLote->ExecSQL();
      }
      lblProgresso->Caption = "Atualizando dados nos pedidos...";
      Q_Atualiza_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(arquivo.pedido);
      Q_Atualiza_Item_Pedido->ExecSQL();
    }
    if (propria && banco->InTransaction()) banco->Commit();
  } catch (...) {
    if (propria && banco->InTransaction()) banco->Rollback();
    lblProgresso->Caption = "";
    throw;
  }
  lblProgresso->Caption = "";
  ReabreItens();
}

void TF_Faturamento_Detalhe_Romaneio::ImportaPesosPedidos() {
  Q_ImportaItensPedido->Close();
  Q_ImportaItensPedido->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
  Q_ImportaItensPedido->Open();
  auto bloco = Create<TQuery>();
  bloco->DatabaseName = "Data_Base";
  bloco->SQL.SetText(
      "BEGIN\n"
      "  UPDATE VORTA_VEN.ITEM_PEDIDO\n"
      "     SET QUANTIDADE_PESO = :QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO = "
      ":QUANTIDADE_PESO_BRUTO,\n"
      "         QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, EXPEDIDO = 1\n"
      "   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
      "     AND NVL(QUANTIDADE_PESO, 0) = 0 AND NVL(QUANTIDADE_EXPEDIDO, 0) = 0\n"
      "     AND MODO_EMBARQUE = 'B';\n"
      "  UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 1\n"
      "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      "     AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO\n"
      "                      WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND EXPEDIDO = 0);\n"
      "END;");
  auto valor = [this](const char* campo) {
    TField* f = Q_ImportaItensPedido->FieldByName(campo);
    return f->IsNull() ? 0.0 : f->AsFloat();
  };
  for (Q_ImportaItensPedido->First(); !Q_ImportaItensPedido->Eof(); Q_ImportaItensPedido->Next()) {
    bloco->ParamByName("QUANTIDADE_PESO").SetAsFloat(valor("QUANTIDADE_PESO"));
    bloco->ParamByName("QUANTIDADE_PESO_BRUTO").SetAsFloat(valor("QUANTIDADE_PESO_BRUTO"));
    bloco->ParamByName("QUANTIDADE_EXPEDIDO").SetAsFloat(valor("QUANTIDADE_EXPEDIDO"));
    bloco->ParamByName("SEQUENCIAL_ITEM_PEDIDO")
        .SetValue(Q_ImportaItensPedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value());
    bloco->ParamByName("SEQUENCIAL_PEDIDO")
        .SetValue(Q_ImportaItensPedido->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    bloco->ExecSQL();
  }
  Q_ImportaItensPedido->Close();
}

// ---- warehouse return file -----------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::BloqueiaNotaRetorno(bool bloqueia) {
  for (TControl* c : std::initializer_list<TControl*>{DBEdit_NotaRetorno, b_nota_retorno})
    c->SetEnabled(!bloqueia);
  DBEdit_NotaRetorno->Color = bloqueia ? clMenu : clWindow;
}

void TF_Faturamento_Detalhe_Romaneio::MostraSituacaoImportacao() {
  const double romaneio = NumeroRomaneio();
  Q_Romaneio->Close();
  Q_Romaneio->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  Q_Romaneio->Open();
  edtArmazem->SetText(Q_Romaneio->FieldByName("DESC_ARMAZEM")->AsString());
  const bool importado = !Q_Romaneio->FieldByName("ARQUIVO_IMPORTADO")->IsNull() &&
                         !Q_Romaneio->FieldByName("ARQUIVO_IMPORTADO")->Value().AsBytes().empty();
  if (!importado) {
    btnImportar->Caption = "&Importar";
    tbsInconsistencias->TabVisible = false;
    B_Detalhes->SetEnabled(false);
    BloqueiaNotaRetorno(false);
    return;
  }
  btnImportar->Caption = "Desfazer &Importar";
  for (TQuery* q : {Q_Inconsistencias, Q_InconsistenciasObrigatorias}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
    q->Open();
  }
  tbsInconsistencias->TabVisible = !Q_Inconsistencias->IsEmpty();
  B_Detalhes->SetEnabled(Q_Inconsistencias->IsEmpty());
  BloqueiaNotaRetorno(true);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_NotaRetornoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) {
    Key = 0;
    if (b_nota_retorno->Enabled()) b_nota_retorno->Click();
  }
}

void TF_Faturamento_Detalhe_Romaneio::b_nota_retornoClick(TObject*) {
  if (DBEdit_NotaRetorno->CanFocus()) DBEdit_NotaRetorno->SetFocus();
  TF_PesquisaGlobal2* pesquisa = F_PesquisaGlobal2;
  Owned<TF_PesquisaGlobal2> propria;
  if (!pesquisa) {
    propria = Create<TF_PesquisaGlobal2>();
    pesquisa = propria.get();
  }
  const Variant nota = pesquisa->Open(
      "SELECT NE.NOTA_ENTRADA \"Numero Nota\", NE.SEQUENCIAL_NOTA_ENTRADA \"Chave         \",\n"
      "       NE.DATA_EMISSAO \"Data Emissão\"\n"
      "  FROM VORTA_MAT.NOTA_ENTRADA NE, VORTA_MAT.FORNECEDOR F, VORTA_VEN.ENTIDADE EN,\n"
      "       VORTA_VEN.ARMAZEM_EXPORTACAO A, VORTA_VEN.ROMANEIO R\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = " +
          FormatFloat("0", NumeroRomaneio()) +
          "\n"
          "   AND A.ID_ARMAZEM_EXPORTACAO = R.ID_ARMAZEM_EXPORTACAO\n"
          "   AND EN.ID_ENTIDADE = A.ID_ENTIDADE\n"
          "   AND F.ID_ENTIDADE = EN.ID_ENTIDADE\n"
          "   AND NE.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR\n"
          "   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ROMANEIO R2\n"
          "                    WHERE R2.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)",
      2, pgWordSearch, 1, 1);
  if (nota.IsNull()) return;
  if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
  MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(nota);
  DBEdit_NotaRetornoExit(DBEdit_NotaRetorno);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_NotaRetornoExit(TObject*) {
  auto nota = AbreQuery(
      "SELECT NOTA_ENTRADA, DATA_EMISSAO FROM VORTA_MAT.NOTA_ENTRADA\n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
      {{"SEQUENCIAL_NOTA_ENTRADA", MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  edtNumeroNotaRetorno->SetText(nota->IsEmpty() ? "" : nota->Fields(0)->AsString());
  edtEmissaoNotaRetorno->SetText(
      nota->IsEmpty() || nota->Fields(1)->IsNull() ? "" : DateToStr(nota->Fields(1)->AsDateTime()));
}

void TF_Faturamento_Detalhe_Romaneio::B_importarClick(TObject*) {
  TQuery* romaneio = MainTable;
  if (romaneio->State() == dsEdit || romaneio->State() == dsInsert) {
    Grava();
    romaneio->Edit();
  }
  if (romaneio->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) {
    MessageDlg("É necessário informar a Nota de Retorno! ", mtError, {mbOK});
    Abort();
  }
  try {
    if (btnImportar->Caption != "&Importar") {
      Q_DesfazerImportacao->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
      Q_DesfazerImportacao->ExecSQL();
      MostraSituacaoImportacao();
    } else {
      ImportaArquivoRetorno();
    }
  } catch (...) {
    ReabreItens();
    throw;
  }
  ReabreItens();
}

namespace {

// A reception file's numbers use "." as decimal separator; 0 when the text is
// not a number.
double NumeroRecepcao(const std::string& texto) {
  std::string convertido = texto;
  for (char& c : convertido)
    if (c == '.') c = DefaultFormatSettings().DecimalSeparator;
  double valor = 0;
  return TryStrToFloat(convertido, valor) ? valor : 0;
}

}  // namespace

void TF_Faturamento_Detalhe_Romaneio::ImportaArquivoRetorno() {
  const double romaneio = NumeroRomaneio();
  Q_LayoutRetornoArmazenagem->Close();
  Q_LayoutRetornoArmazenagem->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  Q_LayoutRetornoArmazenagem->Open();
  if (Q_LayoutRetornoArmazenagem->IsEmpty()) {
    MessageDlg(
        "É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém "
        "! ",
        mtError, {mbOK});
    Abort();
  }
  struct Campo {
    int posicao, tamanho;
  };
  std::map<std::string, Campo> layout;
  for (TQuery* q = Q_LayoutRetornoArmazenagem; !q->Eof(); q->Next())
    layout[UpperCase(Trim(q->FieldByName("NOME")->AsString()))] = {
        q->FieldByName("POSICAO_INICIAL")->AsInteger(), q->FieldByName("TAMANHO")->AsInteger()};

  // The file is chosen before any transaction starts, so a cancelled choice
  // leaves nothing open.
  auto dialogo = Create<TOpenDialog>();
  if (!dialogo->Execute()) return;
  const Bytes conteudo = ReadFileBytes(dialogo->FileName);

  TDatabase* banco = MainTable->Database();
  if (!banco->InTransaction()) banco->StartTransaction();
  try {
    auto executa = [](const std::string& sql,
                      const std::vector<std::pair<std::string, Variant>>& p) {
      auto q = Create<TQuery>();
      q->DatabaseName = "Data_Base";
      q->SQL.SetText(sql);
      for (const auto& [nome, valor] : p) q->ParamByName(nome).SetValue(valor);
      q->ExecSQL();
    };
    auto arquivo = Create<TQuery>();
    arquivo->DatabaseName = "Data_Base";
    arquivo->SQL.SetText(
        "update vorta_ven.romaneio set arquivo_importado = :arquivo_importado where "
        "sequencial_romaneio = :sequencial_romaneio");
    arquivo->ParamByName("arquivo_importado").SetAsBlob(conteudo);
    arquivo->ParamByName("sequencial_romaneio").SetAsFloat(romaneio);
    arquivo->ExecSQL();
    // The working table stands for a temporary table of the transaction.
    executa("DELETE FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM", {});

    TParams& v = Q_ValidaArquivo->Params;
    auto texto = [&layout](const std::string& linha, const char* nome, bool& tem) {
      auto it = layout.find(nome);
      tem = it != layout.end();
      return tem ? Trim(Copy(linha, it->second.posicao, it->second.tamanho)) : std::string();
    };
    const std::vector<std::string> linhas =
        LinhasArquivo(std::string(conteudo.begin(), conteudo.end()));
    for (size_t n = 0; n < linhas.size(); ++n) {
      const std::string& linha = linhas[n];
      bool tem = false;
      v.ParamByName("p_sequencial_romaneio").SetAsFloat(romaneio);
      v.ParamByName("p_quantidade_caracteres").SetAsFloat(Length(linha));
      const std::string pedido = texto(linha, "SEQUENCIAL_PEDIDO", tem);
      if (tem) v.ParamByName("p_sequencial_pedido").SetAsFloat(NumeroRecepcao(pedido));
      std::string produto = texto(linha, "CODIGO_PRODUTO", tem);
      double codigo = 0;
      if (TryStrToFloat(produto, codigo)) produto = FloatToStr(codigo);
      if (tem) v.ParamByName("p_codigo_produto").SetAsString(produto);
      double quantidade = NumeroRecepcao(texto(linha, "QUANTIDADE", tem));
      if (!tem) quantidade = 1;
      v.ParamByName("p_quantidade").SetAsFloat(quantidade);
      const double peso = NumeroRecepcao(texto(linha, "PESO", tem));
      if (tem) v.ParamByName("p_peso").SetAsFloat(peso);
      const std::string barras = texto(linha, "CODIGO_BARRA", tem);
      if (tem) v.ParamByName("p_codigo_barras").SetAsString(barras);
      v.ParamByName("p_linha").SetAsString(std::to_string(n + 1));
      for (const char* zero : {"p_quantidade_expedido", "p_quantidade_peso", "p_quantidade_nota",
                               "p_peso_nota", "p_valida_totais", "p_valida_total_geral"})
        v.ParamByName(zero).SetAsFloat(0);
      Q_ValidaArquivo->ExecSQL();
      executa(
          "INSERT INTO VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM (CODIGO_PRODUTO, QUANTIDADE, UNIDADE,\n"
          "  PESO, CODIGO_BARRAS, CARGA, SEQUENCIAL_PEDIDO, LINHA_ENTREGA)\n"
          "VALUES (:CODIGO_PRODUTO, :QUANTIDADE, :UNIDADE, :PESO, :CODIGO_BARRAS, :CARGA,\n"
          "  :SEQUENCIAL_PEDIDO, :LINHA_ENTREGA)",
          {{"CODIGO_PRODUTO", Variant(produto)},
           {"QUANTIDADE", Variant(quantidade)},
           {"UNIDADE", Variant(texto(linha, "UNIDADE", tem))},
           {"PESO", Variant(peso)},
           {"CODIGO_BARRAS", Variant(barras)},
           {"CARGA", Variant(texto(linha, "CARGA", tem))},
           {"SEQUENCIAL_PEDIDO", Variant(pedido)},
           {"LINHA_ENTREGA", Variant(texto(linha, "LINHA_ENTREGA", tem))}});
    }

    Q_TempRemessaArmazem->Close();
    Q_TempRemessaArmazem->Open();
    const int total = Q_TempRemessaArmazem->RecordCount();
    int atual = 0;
    for (TQuery* t = Q_TempRemessaArmazem; !t->Eof(); t->Next()) {
      ++atual;
      v.ParamByName("p_sequencial_romaneio").SetAsFloat(romaneio);
      v.ParamByName("p_sequencial_pedido")
          .SetAsFloat(NumeroRecepcao(t->FieldByName("SEQUENCIAL_PEDIDO")->AsString()));
      v.ParamByName("p_quantidade_caracteres").SetAsFloat(0);
      v.ParamByName("p_codigo_produto").SetAsString(t->FieldByName("CODIGO_PRODUTO")->AsString());
      v.ParamByName("p_quantidade").SetAsFloat(0);
      v.ParamByName("p_peso").SetAsFloat(0);
      v.ParamByName("p_codigo_barras").SetAsString(" ");
      v.ParamByName("p_linha").SetAsFloat(0);
      v.ParamByName("p_quantidade_expedido").SetAsFloat(t->FieldByName("QUANTIDADE")->AsFloat());
      v.ParamByName("p_quantidade_peso").SetAsFloat(t->FieldByName("PESO")->AsFloat());
      v.ParamByName("p_quantidade_nota").SetAsFloat(t->FieldByName("QUANTIDADE_TOTAL")->AsFloat());
      v.ParamByName("p_peso_nota").SetAsFloat(t->FieldByName("PESO_TOTAL")->AsFloat());
      v.ParamByName("p_valida_totais").SetAsFloat(1);
      v.ParamByName("p_valida_total_geral").SetAsFloat(atual == total ? 1 : 0);
      Q_ValidaArquivo->ExecSQL();
    }
    Q_TempRemessaArmazem->Close();

    MostraSituacaoImportacao();
    const bool obrigatorias =
        Q_InconsistenciasObrigatorias->Active() && !Q_InconsistenciasObrigatorias->IsEmpty();
    if (btnImportar->Caption != "&Importar") {
      if (obrigatorias) {
        MessageDlg("O Arquivo possui inconsistências. Por favor, verifique! ", mtInformation,
                   {mbOK});
        B_Detalhes->SetEnabled(false);
      } else {
        executa(
            "BEGIN VORTA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA(p_sequencial_romaneio => "
            ":SEQUENCIAL_ROMANEIO); END;",
            {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
        B_Detalhes->SetEnabled(true);
      }
      BloqueiaNotaRetorno(true);
    }
    if (banco->InTransaction()) banco->Commit();
    if (!obrigatorias) MessageDlg("Arquivo Importado com Sucesso! ", mtInformation, {mbOK});
  } catch (...) {
    btnImportar->Caption = "Desfazer &Importar";
    B_Detalhes->SetEnabled(false);
    BloqueiaNotaRetorno(true);
    if (banco->InTransaction()) banco->Rollback();
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
    throw;
  }
}

void TF_Faturamento_Detalhe_Romaneio::B_DetalhesClick(TObject*) {
  auto* detalhe =
      make<TF_Faturamento_Detalhe_Romaneio_Remessa>(this, "F_Faturamento_Detalhe_Romaneio_Remessa");
  try {
    detalhe->AbreRemessa(NumeroRomaneio());
    detalhe->ShowModal();
  } catch (...) {
    detalhe->Free();
    throw;
  }
  detalhe->Free();
}

// ---- export lot remittance -----------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::AbreRemessaFormacaoLote() {
  Q_ItemPedidoExportacao->Close();
  Q_ItemPedidoExportacao->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
  Q_ItemPedidoExportacao->Open();
  TcxGridDBTableView* v = grdRemessaFormacaoLoteDBTableView1;
  v->OptionsView.GroupByBox = false;
  v->GetColumnByFieldName("PEDIDO")->SetGroupIndex(0);
  v->GetColumnByFieldName("NFE")->SetGroupIndex(1);
}

void TF_Faturamento_Detalhe_Romaneio::btnIncluiRemessaFormacaoLoteClick(TObject*) {
  auto* dialogo = make<TF_FaturamentoRemessaFormacaoLote>(this, "F_FaturamentoRemessaFormacaoLote");
  dialogo->FSequencialRomaneio = NumeroRomaneio();
  try {
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Free();
    AbreRemessaFormacaoLote();
    throw;
  }
  dialogo->Free();
  AbreRemessaFormacaoLote();
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluiRemessaFormacaoLoteClick(TObject*) {
  if (!Q_ItemPedidoExportacao->Active() || Q_ItemPedidoExportacao->IsEmpty()) return;
  if (MessageDlg("Deseja excluir o registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  auto q = Create<TQuery>();
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(
      "delete from VORTA_VEN.ITEM_PEDIDO_EXPORTACAO where ID_ITEM_PEDIDO_EXPORTACAO = "
      ":ID_ITEM_PEDIDO_EXPORTACAO");
  q->ParamByName("ID_ITEM_PEDIDO_EXPORTACAO")
      .SetValue(Q_ItemPedidoExportacao->FieldByName("ID_ITEM_PEDIDO_EXPORTACAO")->Value());
  q->ExecSQL();
  AbreRemessaFormacaoLote();
}

}  // namespace vorta
