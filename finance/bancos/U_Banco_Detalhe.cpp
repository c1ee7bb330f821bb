#include "finance/bancos/U_Banco_Detalhe.h"

#include "finance/bancos/PosicaoCheque.h"
#include "finance/bancos/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/bancos/U_Copia_Config_Boleto.h"
#include "finance/bancos/U_Detalhe_Banco_Cheque.h"
#include "finance/bancos/U_TipoCodBar.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

const char* const kSqlExtrato = R"sql(
SELECT /*PRG# 3467*/ H.ID_HISTOR_CONCILIACAO_EXTRATO, H.CODIGO_BANCO, H.HISTORICO_CORRESPONDENTE,
       H.CODIGO_HISTORICO_BANCARIO, H.CODIGO_HISTORICO_BANCARIO_DEB, H.ATUALIZA_EXTRATO,
       H.FORMA_BUSCA_HIST_BANCARIO, C.DESCRICAO DESC_HIST_CRE, D.DESCRICAO DESC_HIST_DEB
  FROM VORTA_FIN.HISTORICO_CONCILIACAO_EXTRATO H, VORTA_FIN.HISTORICO_BANCARIO C,
       VORTA_FIN.HISTORICO_BANCARIO D
 WHERE C.CODIGO_HISTORICO_BANCARIO(+) = H.CODIGO_HISTORICO_BANCARIO
   AND D.CODIGO_HISTORICO_BANCARIO(+) = H.CODIGO_HISTORICO_BANCARIO_DEB
   AND H.CODIGO_BANCO = :CODIGO_BANCO
 ORDER BY H.HISTORICO_CORRESPONDENTE
)sql";
const char* const kSqlInsereExtrato = R"sql(
INSERT INTO VORTA_FIN.HISTORICO_CONCILIACAO_EXTRATO
  (ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO, HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO,
   CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO, FORMA_BUSCA_HIST_BANCARIO)
VALUES
  (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE,
   :CODIGO_HISTORICO_BANCARIO, :CODIGO_HISTORICO_BANCARIO_DEB, :ATUALIZA_EXTRATO,
   :FORMA_BUSCA_HIST_BANCARIO)
)sql";
const char* const kSqlAlteraExtrato = R"sql(
UPDATE VORTA_FIN.HISTORICO_CONCILIACAO_EXTRATO
   SET HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE,
       CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,
       CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB,
       ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO, FORMA_BUSCA_HIST_BANCARIO = :FORMA_BUSCA_HIST_BANCARIO
 WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO
)sql";
const char* const kSqlExcluiExtrato = R"sql(
DELETE FROM VORTA_FIN.HISTORICO_CONCILIACAO_EXTRATO
 WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO
)sql";
const char* const kSqlProduto = R"sql(
SELECT BP.ID_BANCO_PRODUTO_FINANCEIRO, BP.ID_PRODUTO_FINANCEIRO, BP.CODIGO_BANCO, P.DESCRICAO
  FROM VORTA_FIN.BANCO_PRODUTO_FINANCEIRO BP, VORTA_FIN.PRODUTO_FINANCEIRO P
 WHERE P.ID_PRODUTO_FINANCEIRO = BP.ID_PRODUTO_FINANCEIRO
   AND BP.CODIGO_BANCO = :CODIGO_BANCO
 ORDER BY BP.ID_PRODUTO_FINANCEIRO
)sql";
const char* const kSqlInsereProduto = R"sql(
INSERT INTO VORTA_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO)
VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)
)sql";
const char* const kSqlExcluiProduto = R"sql(
DELETE FROM VORTA_FIN.BANCO_PRODUTO_FINANCEIRO
 WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO
)sql";
const char* const kSqlProdutosLivres = R"sql(
SELECT P.ID_PRODUTO_FINANCEIRO "Código", P.DESCRICAO "Descrição"
  FROM VORTA_FIN.PRODUTO_FINANCEIRO P
 WHERE NOT EXISTS (SELECT 1 FROM VORTA_FIN.BANCO_PRODUTO_FINANCEIRO BP
                    WHERE BP.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO
                      AND BP.CODIGO_BANCO = :CODIGO_BANCO)
)sql";
const char* const kSqlBancoGravado = R"sql(
SELECT NOME, HOME_PAGE FROM VORTA_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO_BANCO
)sql";
const char* const kSqlContaHomologada = R"sql(
SELECT COUNT(*) HOMOLOGADAS
  FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A
 WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
   AND A.CODIGO_BANCO = :CODIGO_BANCO
   AND (EXISTS (SELECT 1 FROM VORTA_FIN.HOMOLOGACAO_BOLETO H
                 WHERE H.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE)
        OR EXISTS (SELECT 1 FROM VORTA_FIN.CONTA_CORRENTE O, VORTA_FIN.HOMOLOGACAO_BOLETO H
                    WHERE O.SEQ_CONTA_CORRESPONDENTE = C.SEQUENCIAL_CONTA_CORRENTE
                      AND H.SEQUENCIAL_CONTA_CORRENTE = O.SEQUENCIAL_CONTA_CORRENTE))
)sql";

const char* const kSqlTiposCodBar = R"sql(
SELECT --PRG# 3467
       ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO
  FROM VORTA_FIN.TIPO_CODBAR
 WHERE CODIGO_BANCO = :CODIGO_BANCO
 ORDER BY ID_TIPO_CODBAR
)sql";
const char* const kSqlInsereTipoCodBar = R"sql(
INSERT --PRG# 3467
  INTO VORTA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)
VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)
)sql";
const char* const kSqlAlteraTipoCodBar = R"sql(
UPDATE --PRG# 3467
       VORTA_FIN.TIPO_CODBAR
   SET ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = :CODIGO_BANCO, DESCRICAO = :DESCRICAO,
       CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO
 WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR
)sql";
const char* const kSqlExcluiTipoCodBar = R"sql(
DELETE --PRG# 3467
  FROM VORTA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR
)sql";
const char* const kSqlCamposDoTipo = R"sql(
SELECT COUNT(1) QTDE FROM VORTA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR
)sql";
const char* const kSqlExcluiCamposDoTipo = R"sql(
 DELETE VORTA_FIN.CONFIG_BOLETO
  WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR
)sql";

}  // namespace

TCF_Banco_Detalhe::TCF_Banco_Detalhe(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Detalhes do Banco";
  Tag = 8412;
  DS_Banco = make<TDataSource>(this, "DS_Banco");
  Rotulo(this, "Label1", this, "Banco");
  DBEdit1 = CampoDB(this, "DBEdit1", this, DS_Banco, "CODIGO_BANCO");
  Rotulo(this, "Label2", this, "Nome");
  DBEdit2 = CampoDB(this, "DBEdit2", this, DS_Banco, "NOME");
  Rotulo(this, "Label3", this, "Página Web");
  DBEdit3 = CampoDB(this, "DBEdit3", this, DS_Banco, "HOME_PAGE");
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  TabCheque = Pagina(this, "TabCheque", PageControl1, "Cheque");
  RotulaCampos(this,
               {{DBEdit_QuantidadeLinhas = CampoDB(this, "DBEdit_QuantidadeLinhas", TabCheque,
                                                   DS_Banco, "QUANTIDADE_LINHAS"),
                 "Quantidade Linhas"},
                {DBEdit_Largura = CampoDB(this, "DBEdit_Largura", TabCheque, DS_Banco, "LARGURA"),
                 "Largura"},
                {DBEdit_DigitoImpressora = CampoDB(this, "DBEdit_DigitoImpressora", TabCheque,
                                                   DS_Banco, "DIGITO_IMPRESSORA_CHEQUE"),
                 "Digito Impressora"},
                {DBEdit_QuantidadeCheques = CampoDB(this, "DBEdit_QuantidadeCheques", TabCheque,
                                                    DS_Banco, "QUANTIDADE_CHEQUES"),
                 "Quantidade Cheques"}});
  TextosDoCheque(this, TabCheque);
  B_Valor = BotaoDoCheque(this, TabCheque, "B_Valor", "&R$ 1.234,78");
  B_Extenso1 = BotaoDoCheque(this, TabCheque, "B_Extenso1",
                             "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ");
  B_Extenso2 =
      BotaoDoCheque(this, TabCheque, "B_Extenso2", "&Oito Centavos)" + std::string(60, '*'));
  B_Nominal = BotaoDoCheque(this, TabCheque, "B_Nominal", "No&me da Empresa");
  B_Data = BotaoDoCheque(this, TabCheque, "B_Data", "C&idade, Dia de Mês ");
  B_Ano = BotaoDoCheque(this, TabCheque, "B_Ano", "&Ano");
  B_Vencimento = BotaoDoCheque(this, TabCheque, "B_Vencimento", "&Vencimento");
  TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "Pagamento Eletrônico");
  DBCheckBox_Correspondente = make<TDBCheckBox>(this, "DBCheckBox_Correspondente", this);
  DBCheckBox_Correspondente->Caption = "Banco Correspondente";
  DBCheckBox_Correspondente->ValueChecked = "1";
  DBCheckBox_Correspondente->ValueUnchecked = "0";
  DBCheckBox_Correspondente->bind(DS_Banco, "BANCO_CORRESPONDENTE");
  DBComboBox_Leiaute = make<TDBComboBox>(this, "DBComboBox_Leiaute", TabSheet1);
  for (const char* l : {"CNAB 240", "CNAB 320", "CNAB 400", "CNAB 500", "CNAB 600"})
    DBComboBox_Leiaute->Items.Add(l);
  DBComboBox_Leiaute->bind(DS_Banco, "LEIAUTE_PAGFOR");
  RotuloDe(this, "lblLeiaute", DBComboBox_Leiaute, "Leiaute");
  // The payment-file settings are matched as typed by the file routines,
  // which expect them in lower case.
  DBEdit_Remessa =
      CampoDB(this, "DBEdit_Remessa", TabSheet1, DS_Banco, "REMESSA_PAGAMENTO_ELETRONICO");
  DBEdit_Remessa->CharCase = ecLowerCase;
  RotuloDe(this, "lblRemessa", DBEdit_Remessa, "Gera Remessa");
  DBEdit_Retorno =
      CampoDB(this, "DBEdit_Retorno", TabSheet1, DS_Banco, "RETORNO_PAGAMENTO_ELETRONICO");
  DBEdit_Retorno->CharCase = ecLowerCase;
  RotuloDe(this, "lblRetorno", DBEdit_Retorno, "Processa Retorno");
  DBEdit_ISPB = CampoDB(this, "DBEdit_ISPB", TabSheet1, DS_Banco, "CODIGO_ISPB");
  RotuloDe(this, "lblISPB", DBEdit_ISPB, "Codigo ISPB");
  DBEdit_VersaoLeiaute =
      CampoDB(this, "DBEdit_VersaoLeiaute", TabSheet1, DS_Banco, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR");
  DBEdit_VersaoLeiaute->MaxLength = 3;
  RotuloDe(this, "lblVersaoLeiaute", DBEdit_VersaoLeiaute, "Versão Layout Arquivo");
  DBEdit_Densidade =
      CampoDB(this, "DBEdit_Densidade", TabSheet1, DS_Banco, "DENSIDADE_GRAVACAO_PAGFOR");
  DBEdit_Densidade->MaxLength = 5;
  RotuloDe(this, "lblDensidade", DBEdit_Densidade, "Densidade Gravação Remessa");
  DBEdit_NumeroInicial =
      CampoDB(this, "DBEdit_NumeroInicial", TabSheet1, DS_Banco, "NUMERO_INICIAL_REMESSA_PAGFOR");
  DBEdit_NumeroInicial->MaxLength = 5;
  DBEdit_NumeroInicial->CharCase = ecUpperCase;
  RotuloDe(this, "lblNumeroInicial", DBEdit_NumeroInicial, "Número Inícial Remessa");

  Q_Extrato = QueryDaTela(this, "Q_Extrato", kSqlExtrato);
  Upd_Extrato = AtualizacaoDaQuery(this, "Upd_Extrato", Q_Extrato,
                                   {.InsertSQL = kSqlInsereExtrato,
                                    .ModifySQL = kSqlAlteraExtrato,
                                    .DeleteSQL = kSqlExcluiExtrato});
  DS_Extrato = FonteDe(this, "DS_Extrato", Q_Extrato);
  TabSheet3 = Pagina(this, "TabSheet3", PageControl1, "Extrato Bancário");
  cxGridExtratoDBTableView1 = Grade(this, "cxGridExtrato", TabSheet3, DS_Extrato, &cxGridExtrato);
  cxGridExtratoDBTableView1->OptionsData.Editing = false;
  Coluna(cxGridExtratoDBTableView1, "HISTORICO_CORRESPONDENTE", "Descrição Extrato");
  Coluna(cxGridExtratoDBTableView1, "CODIGO_HISTORICO_BANCARIO", "Histórico Crédito");
  Coluna(cxGridExtratoDBTableView1, "DESC_HIST_CRE", "Descrição");
  Coluna(cxGridExtratoDBTableView1, "CODIGO_HISTORICO_BANCARIO_DEB", "Histórico Débito");
  Coluna(cxGridExtratoDBTableView1, "DESC_HIST_DEB", "Descrição");
  b_adiciona_extrato = Botao(this, "b_adiciona_extrato", TabSheet3, "&Adiciona");
  b_modifica_extrato = Botao(this, "b_modifica_extrato", TabSheet3, "&Modifica");
  b_exclui_extrato = Botao(this, "b_exclui_extrato", TabSheet3, "&Exclui");

  Q_Produto = QueryDaTela(this, "Q_Produto", kSqlProduto);
  Upd_Produto =
      AtualizacaoDaQuery(this, "Upd_Produto", Q_Produto,
                         {.InsertSQL = kSqlInsereProduto, .DeleteSQL = kSqlExcluiProduto});
  DS_Produto = FonteDe(this, "DS_Produto", Q_Produto);
  TabSheet4 = Pagina(this, "TabSheet4", PageControl1, "Produtos Financeiros");
  cxGridProdutoDBTableView1 = Grade(this, "cxGridProduto", TabSheet4, DS_Produto, &cxGridProduto);
  cxGridProdutoDBTableView1->OptionsData.Editing = false;
  Coluna(cxGridProdutoDBTableView1, "ID_PRODUTO_FINANCEIRO", "Código");
  Coluna(cxGridProdutoDBTableView1, "DESCRICAO", "Descrição");
  b_adiciona_produto = Botao(this, "b_adiciona_produto", TabSheet4, "Adiciona");
  b_exclui_produto = Botao(this, "b_exclui_produto", TabSheet4, "Exclui");

  Q_TipoCodBar = QueryDaTela(this, "Q_TipoCodBar", kSqlTiposCodBar);
  Upd_TipoCodBar = AtualizacaoDaQuery(this, "Upd_TipoCodBar", Q_TipoCodBar,
                                      {.InsertSQL = kSqlInsereTipoCodBar,
                                       .ModifySQL = kSqlAlteraTipoCodBar,
                                       .DeleteSQL = kSqlExcluiTipoCodBar});
  DS_TipoCodBar = FonteDe(this, "DS_TipoCodBar", Q_TipoCodBar);
  TabSheetTipoCodBar =
      Pagina(this, "TabSheetTipoCodBar", PageControl1, "Tipos de Códigos de Barra");
  DBTVTipoCodBar = Grade(this, "cxGridTipoCodBar", TabSheetTipoCodBar, DS_TipoCodBar,
                         &cxGridTipoCodBar, "DBTVTipoCodBar");
  DBTVTipoCodBar->OptionsData.Editing = false;
  Coluna(DBTVTipoCodBar, "ID_TIPO_CODBAR", "Código");
  Coluna(DBTVTipoCodBar, "DESCRICAO", "Descrição");
  Coluna(DBTVTipoCodBar, "CODIGO_BARRA_PADRAO", "Padrão")->Visible = false;
  bt_AdicionaTpCodBar = Botao(this, "bt_AdicionaTpCodBar", TabSheetTipoCodBar, "Adiciona");
  bt_ModificaTpCodBar = Botao(this, "bt_ModificaTpCodBar", TabSheetTipoCodBar, "Modifica");
  bt_ExcluirTpCodBar = Botao(this, "bt_ExcluirTpCodBar", TabSheetTipoCodBar, "Exclui");
  b_copiaTpCodBar = Botao(this, "b_copiaTpCodBar", TabSheetTipoCodBar, "&Copia");
  lblTipoCodBarPadrao =
      Rotulo(this, "lblTipoCodBarPadrao", TabSheetTipoCodBar, "Código de Barra Padrão");
  PopupMenuTipoCodBar = make<TPopupMenu>(this, "PopupMenuTipoCodBar");
  AdicionaTpCodBar1 =
      MakeMenuItem(this, "AdicionaTpCodBar1", "Adiciona", TextToShortCut("Ins"), nullptr);
  ModificaTpCodBar1 =
      MakeMenuItem(this, "ModificaTpCodBar1", "Modifica", TextToShortCut("Alt+Enter"), nullptr);
  ExcluiTpCodBar1 =
      MakeMenuItem(this, "ExcluiTpCodBar1", "Exclui", TextToShortCut("Ctrl+Del"), nullptr);
  CopiaTpCodBar1 = MakeMenuItem(this, "CopiaTpCodBar1", "Cópia", scNone, nullptr);
  for (TMenuItem* i : {AdicionaTpCodBar1, ModificaTpCodBar1, ExcluiTpCodBar1, CopiaTpCodBar1})
    PopupMenuTipoCodBar->Add(i);
  cxGridTipoCodBar->PopupMenu = PopupMenuTipoCodBar;

  FirstTabField = DBEdit1;
}

TF_Banco_Detalhe::TF_Banco_Detalhe(TComponent* owner) : TCF_Banco_Detalhe(owner) {
  B_Valor->OnClick = [this](TObject*) {
    MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Valores>(this, DS_Banco);
  };
  B_Extenso1->OnClick = [this](TObject*) {
    MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Extenso>(this, DS_Banco);
  };
  B_Extenso2->OnClick = [this](TObject*) {
    MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Extenso2>(this, DS_Banco);
  };
  B_Nominal->OnClick = [this](TObject*) {
    MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Nominal>(this, DS_Banco);
  };
  B_Data->OnClick = [this](TObject*) {
    MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Data>(this, DS_Banco);
  };
  B_Ano->OnClick = [this](TObject*) {
    MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Ano>(this, DS_Banco);
  };
  B_Vencimento->OnClick = [this](TObject*) {
    MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Vencimento>(this, DS_Banco);
  };
  F_Banco_Detalhe_Extrato_Bancario = make<TF_Banco_Detalhe_Extrato_Bancario>(
      this, "F_Banco_Detalhe_Extrato_Bancario", nullptr, DS_Extrato);
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  // The ISPB code takes digits only, at most eight.
  DBEdit_ISPB->OnKeyPress = [this](TObject*, TChar& k) {
    if (k == '\b') return;
    if (k < '0' || k > '9') k = 0;
    if (!DBEdit_ISPB->Text().empty()) DBEdit_ISPB->MaxLength = 8;
  };
  Q_Extrato->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("ID_HISTOR_CONCILIACAO_EXTRATO")
        ->SetAsFloat(ProximoSequencial("VORTA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO"));
    ds.FieldByName("CODIGO_BANCO")->SetValue(MainTable->FieldByName("CODIGO_BANCO")->AsVariant());
    ds.FieldByName("ATUALIZA_EXTRATO")->SetAsFloat(1);
    ds.FieldByName("FORMA_BUSCA_HIST_BANCARIO")->SetAsFloat(0);
  };
  Q_Extrato->BeforePost = [](TDataSet& ds) {
    if (Trim(ds.FieldByName("HISTORICO_CORRESPONDENTE")->AsString()).empty())
      Recusa("Campo descrição precisa ser preenchido.", mtInformation);
  };
  b_adiciona_extrato->OnClick = [this](TObject*) { AdicionaExtrato(); };
  b_modifica_extrato->OnClick = [this](TObject*) { ModificaExtrato(); };
  b_exclui_extrato->OnClick = [this](TObject*) { ExcluiExtrato(); };
  cxGridExtratoDBTableView1->OnDblClick = [this](TObject*) { ModificaExtrato(); };
  b_adiciona_produto->OnClick = [this](TObject*) { AdicionaProduto(); };
  b_exclui_produto->OnClick = [this](TObject*) { ExcluiProduto(); };

  Q_TipoCodBar->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("ID_TIPO_CODBAR")->SetAsFloat(ProximoSequencial("VORTA_FIN.SQ_TIPO_CODBAR"));
    ds.FieldByName("CODIGO_BANCO")->SetValue(MainTable->FieldByName("CODIGO_BANCO")->AsVariant());
    ds.FieldByName("CODIGO_BARRA_PADRAO")->SetAsFloat(0);
  };
  F_TipoCodBar = make<TF_TipoCodBar>(this, "F_TipoCodBar", nullptr, DS_TipoCodBar);
  vorta::F_TipoCodBar = F_TipoCodBar;
  bt_AdicionaTpCodBar->OnClick = [this](TObject* s) { bt_AdicionaTpCodBarClick(s); };
  bt_ModificaTpCodBar->OnClick = [this](TObject* s) { bt_ModificaTpCodBarClick(s); };
  bt_ExcluirTpCodBar->OnClick = [this](TObject* s) { bt_ExcluirTpCodBarClick(s); };
  b_copiaTpCodBar->OnClick = [this](TObject* s) { b_copiaTpCodBarClick(s); };
  // The menu acts only where its button would.
  auto comoBotao = [](TSpeedButton* b) {
    return [b](TObject*) {
      if (b->Enabled()) b->Click();
    };
  };
  AdicionaTpCodBar1->OnClick = comoBotao(bt_AdicionaTpCodBar);
  ModificaTpCodBar1->OnClick = comoBotao(bt_ModificaTpCodBar);
  ExcluiTpCodBar1->OnClick = comoBotao(bt_ExcluirTpCodBar);
  CopiaTpCodBar1->OnClick = comoBotao(b_copiaTpCodBar);
  DBTVTipoCodBar->OnDblClick = [this](TObject* s) { bt_ModificaTpCodBarClick(s); };
  OrdenaPorTitulo(DBTVTipoCodBar);
  DBTVTipoCodBar->OnCustomDrawCell = [this](TcxGridDBTableView*, int linha, TcxGridDBColumn*,
                                            TcxCellStyle& estilo, bool&) {
    if (!DBTVTipoCodBar->Rows(linha).IsData) return;
    if (DBTVTipoCodBar->FocusedRowIndex() == linha)
      estilo.TextColor = clWhite;
    else if (ValorOuZero(DBTVTipoCodBar->CellValue(
                 linha, DBTVTipoCodBar->GetColumnByFieldName("CODIGO_BARRA_PADRAO"))) == 1)
      estilo.TextColor = clBlue;
  };
}

void TF_Banco_Detalhe::FormShow(TObject* Sender) {
  TCF_Banco_Detalhe::FormShow(Sender);
  DS_Banco->SetDataSet(MainTable);
  PageControl1->SetActivePage(TabCheque);
  AbreTiposCodBar();
  for (TQuery* q : {Q_Extrato, Q_Produto}) {
    q->Close();
    q->ParamByName("CODIGO_BANCO").SetValue(MainTable->FieldByName("CODIGO_BANCO")->AsVariant());
    q->Open();
  }
  // A bank whose boletos are homologated keeps its code and name.
  const bool trava = MainTable->State() != dsInsert && BancoPossuiContaHomologada();
  for (TDBEdit* e : {DBEdit1, DBEdit2}) {
    e->ReadOnly = trava;
    e->Color = trava ? clMenu : clWindow;
  }
  DBCheckBox_Correspondente->SetEnabled(!trava);
}

bool TF_Banco_Detalhe::BancoPossuiContaHomologada() {
  auto q = AbreQuery(kSqlContaHomologada,
                     {{"CODIGO_BANCO", MainTable->FieldByName("CODIGO_BANCO")->AsVariant()}});
  return NumeroCampo(q.get(), "HOMOLOGADAS") > 0;
}

void TF_Banco_Detalhe::DBEdit1Exit(TObject*) {
  if (MainTable->State() != dsInsert) return;
  auto q = AbreQuery(kSqlBancoGravado,
                     {{"CODIGO_BANCO", MainTable->FieldByName("CODIGO_BANCO")->AsVariant()}});
  MainTable->FieldByName("NOME")->SetValue(q->IsEmpty() ? Variant()
                                                        : q->FieldByName("NOME")->Value());
  MainTable->FieldByName("HOME_PAGE")
      ->SetValue(q->IsEmpty() ? Variant() : q->FieldByName("HOME_PAGE")->Value());
}

void TF_Banco_Detalhe::AdicionaExtrato() {
  GravaBanco();
  F_Banco_Detalhe_Extrato_Bancario->NovoRegistro(Q_Extrato);
}

void TF_Banco_Detalhe::ModificaExtrato() {
  GravaBanco();
  if (!Q_Extrato->IsEmpty()) F_Banco_Detalhe_Extrato_Bancario->AlteraRegistro(Q_Extrato);
}

void TF_Banco_Detalhe::ExcluiExtrato() {
  GravaBanco();
  if (!Q_Extrato->IsEmpty()) F_Banco_Detalhe_Extrato_Bancario->ExcluiRegistro(Q_Extrato);
}

// A product link is written at once, committed on its own.
void TF_Banco_Detalhe::AdicionaProduto() {
  GravaBanco();
  if (!F_PesquisaGlobal5)
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  const Variant produto = F_PesquisaGlobal5->Open(
      kSqlProdutosLivres, 1, "", pgWordSearch, 1, 2,
      {{"CODIGO_BANCO", MainTable->FieldByName("CODIGO_BANCO")->AsVariant()}});
  if (produto.IsNull()) return;
  Q_Produto->Append();
  Q_Produto->FieldByName("ID_BANCO_PRODUTO_FINANCEIRO")
      ->SetAsFloat(ProximoSequencial("VORTA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO"));
  Q_Produto->FieldByName("CODIGO_BANCO")
      ->SetValue(MainTable->FieldByName("CODIGO_BANCO")->AsVariant());
  Q_Produto->FieldByName("ID_PRODUTO_FINANCEIRO")->SetValue(produto);
  Q_Produto->FieldByName("DESCRICAO")
      ->SetValue(BuscaValorCampo("VORTA_FIN.PRODUTO_FINANCEIRO", "DESCRICAO",
                                 "ID_PRODUTO_FINANCEIRO", produto));
  Q_Produto->Post();
  Q_Produto->ApplyUpdates();
  Q_Produto->CommitUpdates();
}

void TF_Banco_Detalhe::ExcluiProduto() {
  if (Q_Produto->IsEmpty()) return;
  if (!MainTable->Editing()) MainTable->Edit();
  if (MessageDlg("Deseja excluir o registro ?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  Q_Produto->Delete();
  Q_Produto->ApplyUpdates();
  Q_Produto->CommitUpdates();
}

void TF_Banco_Detalhe::AbreTiposCodBar() {
  Q_TipoCodBar->Close();
  Q_TipoCodBar->ParamByName("CODIGO_BANCO")
      .SetValue(MainTable->FieldByName("CODIGO_BANCO")->AsVariant());
  Q_TipoCodBar->Open();
}

void TF_Banco_Detalhe::bt_AdicionaTpCodBarClick(TObject*) {
  if (!bt_AdicionaTpCodBar->Enabled() || !bt_AdicionaTpCodBar->Visible()) return;
  GravaBanco();
  F_TipoCodBar->NovoRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_ModificaTpCodBarClick(TObject*) {
  if (!bt_ModificaTpCodBar->Enabled() || !bt_ModificaTpCodBar->Visible()) return;
  GravaBanco();
  if (!Q_TipoCodBar->IsEmpty()) F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_ExcluirTpCodBarClick(TObject*) {
  if (!bt_ExcluirTpCodBar->Enabled() || !bt_ExcluirTpCodBar->Visible()) return;
  if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
    Application().MessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!",
                             ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    Abort();
  }
  const Variant tipo = Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->AsVariant();
  auto campos = AbreQuery(kSqlCamposDoTipo, {{"ID_TIPO_CODBAR", tipo}});
  if (NumeroCampo(campos.get(), "QTDE") > 0) {
    if (Application().MessageBox("Existem registros de campos para esse tipo de CodBar.\n"
                                 "Deseja excluir eles para poder continuar?",
                                 ".:: Confirmação ::.", MB_YESNO | MB_ICONQUESTION) != IDYES)
      Abort();
    ExecutaSQL(kSqlExcluiCamposDoTipo, {{"ID_TIPO_CODBAR", tipo}});
  }
  F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
  if (MainTable->State() == dsBrowse) MainTable->Edit();
}

void TF_Banco_Detalhe::b_copiaTpCodBarClick(TObject*) {
  if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
    Application().MessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!",
                             ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    return;
  }
  const Variant atual = Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->AsVariant();
  Owned<TF_Copia_Config_Boleto> copia(
      make<TF_Copia_Config_Boleto>(this, "F_Copia_Config_Boleto", nullptr));
  F_Copia_Config_Boleto = copia.get();
  ScopeExit esquece([] { F_Copia_Config_Boleto = nullptr; });
  copia->codigoBancoOrigem = MainTable->FieldByName("CODIGO_BANCO")->AsFloat();
  copia->idTipoCodBarOrigem = atual.AsFloat();
  copia->L_BancoOrigem->Caption = MainTable->FieldByName("CODIGO_BANCO")->AsString() + " - " +
                                  MainTable->FieldByName("NOME")->AsString();
  copia->L_TipoCodBarOrigem->Caption = Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->AsString() +
                                       " - " + Q_TipoCodBar->FieldByName("DESCRICAO")->AsString();
  copia->ShowModal();
  AbreTiposCodBar();
  Q_TipoCodBar->Locate("ID_TIPO_CODBAR", atual);
}

void TF_Banco_Detalhe::GravaBanco() {
  if (MainTable->State() != dsInsert && MainTable->State() != dsEdit) return;
  ExecutaOnExit();
  Grava();
  MainTable->Edit();
}

}  // namespace vorta
