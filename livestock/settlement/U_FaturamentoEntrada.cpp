/*
 * Lists a company's cattle purchase orders that are released to settlement, colours them by the
 * state of their settlements and opens the screens that settle them. The constructor builds the
 * queries and the grid, and creates the search and shortcut screens, which live as long as the
 * list. Showing the form picks the current company, loads its parameters and then clicks the
 * search screen's button; changing the company or leaving the detail clicks the same button.
 * Moving through the rows decides which way an order is settled: with producer's notes through the
 * detail button, without them through the shortcuts. The shortcuts sit behind a hidden menu item
 * with a key combination per company and a supervisor's confirmation.
 */
#include "livestock/settlement/U_FaturamentoEntrada.h"

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSessao.h"
#include "livestock/purchasing/U_ConsultaCarcacas.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntradaAtalhos.h"
#include "livestock/settlement/U_FaturamentoPesquisa.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Keys.h"

namespace vorta {

// Set by the constructor and cleared by the destructor, so it is null while no list exists.
TF_FaturamentoEntrada* F_FaturamentoEntrada = nullptr;

namespace {

// The orders of the list, released to settlement and with a slaughter
// batch, with what the screens of the settlement read of them and the state
// of their settlements. The search keeps the criterion blocks it uses, so
// the engine seeks the days, the order or the party asked for, and puts its
// conditions at the markers.
const char* const kSqlOrdens = R"sql(
SELECT /*3320*/ DISTINCT C.ID_ORDEM_COMPRA_GADO "Número Ordem Compra", C.DATA_COMPRA "Data",
       C.DATA_ABATE "Data Abate", C.DATA_EMBARQUE "Data Embarque",
       EA.CODIGO_ENTIDADE "Código Assessor", EA.NOME "Assessor Pecuário",
       EP.CODIGO_ENTIDADE "Código Pecuarista", EP.NOME "Pecuarista", EP.ID_ENTIDADE ID_PECUARISTA,
       DECODE(P.PREVIDENCIA_CONTRIBUICAO, 'I', 'Contribuinte Individual', 'S', 'Segurado Especial',
              'Não Informado') PREVIDENCIA,
       C.USUARIO "Comprador", PR.DISTANCIA_TERRA "Distância Terra",
       PR.DISTANCIA_ASFALTO "Distância Asfalto",
       NVL(PR.DISTANCIA_TERRA, 0) + NVL(PR.DISTANCIA_ASFALTO, 0) "Distância Total",
       (SELECT ROUND(SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE), 2)
          FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I
         WHERE I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) "Valor Total Compra",
       (SELECT SUM(NVL(A.VALOR_BRUTO, 0) + NVL(A.VALOR_FUNRURAL, 0) + NVL(A.VALOR_FUNDEPEC, 0) +
                   NVL(A.VALOR_FUNDEINFRA, 0))
          FROM VORTA_PEC.ACERTO A
         WHERE A.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
           AND NVL(A.CANCELADO, 0) = 0
           /*FILTRO2*/
           AND EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = A.ID_ACERTO)) "Valor Total Acerto",
       C.SITUACAO "Situação",
       SUBSTR(VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO(C.SITUACAO), 1, 10) "Descrição Situação",
       C.CODIGO_EMPRESA "Empresa", C.ID_PROPRIEDADE_RURAL, PR.DESCRICAO "Propriedade Rural",
       C.ID_ENTIDADE_ACESSOR, C.ID_ENTIDADE_PROPRIETARIO, C.ID_LINHA_PRODUCAO, C.CODIGO_INDICE,
       CI.DESCRICAO "Cidade", CI.UF, C.QUANTIDADE_CAMINHAO "Quantidade Caminhão",
       C.PESAR_BALANCA "Pesar Balança", C.PESO_MORTO "Peso Morto", C.FUNRURAL_LIVRE "Funrural",
       C.OBSERVACAO "Observação", C.ALIQUOTA_ICMS, C.REDUCAO_ICMS, C.VALOR_ICMS, C.VALOR_FUNRURAL,
       C.ALIQUOTA_FUNRURAL, C.USUARIO_FECHAMENTO, C.DATA_FECHAMENTO, C.DATA_APROVACAO,
       C.USUARIO_APROVACAO, C.DATA_EMISSAO, C.PORCENTAGEM_COMISSAO, C.VALOR_COMISSAO, C.KM_FRETE,
       C.VALOR_TOTAL_FRETE, C.TOTAL_PAUTA, C.CABECA, C.COMPRA_TRANSFERENCIA,
       C.PARTICIPA_PROGRAMA_BONUS,
       DECODE(C.TIPO_FRETE, 'C', 'F', 'P', 'C', C.TIPO_FRETE) TIPO_FRETE,
       (SELECT COUNT(*) FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
         WHERE N.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) QUANTIA_NOTAS,
       CASE WHEN EXISTS (SELECT 1 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
                          WHERE N.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) THEN 'C'
            ELSE 'R' END SITUACAO_OC,
       (SELECT COUNT(*) FROM VORTA_PEC.LOTE_ABATE LL, VORTA_PEC.CARCACA_PESAGEM CP
         WHERE LL.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
           AND CP.ID_LOTE_ABATE = LL.ID_LOTE_ABATE
           AND CP.MODIFICADO = 1) QUANTIDADE_CARCACAS,
       (SELECT COUNT(*) FROM VORTA_PEC.ACERTO A
         WHERE A.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) ORDENS_COMPRA,
       (SELECT NVL(SUM(A.VALOR_LIQUIDO), 0)
          FROM VORTA_PEC.ACERTO A
         WHERE A.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
           AND EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL
                        WHERE AL.ID_ACERTO = A.ID_ACERTO)) VL_LIQUIDO,
       (SELECT COUNT(*) FROM VORTA_PEC.LOTE_ABATE LL, VORTA_PEC.ACERTO_LOTE AL
         WHERE LL.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
           AND AL.ID_LOTE_ABATE = LL.ID_LOTE_ABATE
           AND LL.DATA_LIBERACAO_FAT IS NOT NULL
           AND EXISTS (SELECT 1 FROM VORTA_PEC.LOTE_ABATE_CURRAL LC
                        WHERE LC.ID_LOTE_ABATE = LL.ID_LOTE_ABATE)) QTD_LT_ABATE,
       (SELECT COUNT(*) FROM VORTA_PEC.ACERTO A, VORTA_MAT.NOTA_ENTRADA NE
         WHERE A.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
           AND NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
           AND NE.USO_INTERNO = 'I') IMPRESSA,
       (SELECT COUNT(*) FROM VORTA_PEC.ACERTO A, VORTA_MAT.NOTA_ENTRADA NE
         WHERE A.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
           AND NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
           AND NE.SITUACAO = 'C') CANCELADA
  FROM VORTA_PEC.ORDEM_COMPRA_GADO C
  JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_VEN.ENTIDADE EA ON EA.ID_ENTIDADE = C.ID_ENTIDADE_ACESSOR
  LEFT JOIN VORTA_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_PEC.PECUARISTA P ON P.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 WHERE C.CODIGO_EMPRESA = :EMPRESA
   AND C.SITUACAO IN (:SITUACAO1, :SITUACAO2, :SITUACAO3, :SITUACAO4, :SITUACAO5, :SITUACAO6)
   /*ORDEM_COMPRA(I)*/ AND C.DATA_COMPRA >= :DATA_INICIO AND C.DATA_COMPRA < :DATA_FIM + 1 /*ORDEM_COMPRA(F)*/
   /*ABATE(I)*/ AND C.DATA_ABATE >= :DATA_INICIO AND C.DATA_ABATE < :DATA_FIM + 1 /*ABATE(F)*/
   /*FECHAMENTO(I)*/ AND C.DATA_FECHAMENTO >= :DATA_INICIO AND C.DATA_FECHAMENTO < :DATA_FIM + 1 /*FECHAMENTO(F)*/
   /*EMISSAO(I)*/ AND C.DATA_EMISSAO >= :DATA_INICIO AND C.DATA_EMISSAO < :DATA_FIM + 1 /*EMISSAO(F)*/
   /*PROPRIETARIO(I)*/ AND C.ID_ENTIDADE_PROPRIETARIO = :PROPRIETARIO /*PROPRIETARIO(F)*/
   /*ASSESSOR(I)*/ AND C.ID_ENTIDADE_ACESSOR = :ASSESSOR /*ASSESSOR(F)*/
   /*ORDEM(I)*/ AND C.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO /*ORDEM(F)*/
   /*ESPECIE(I)*/ AND EXISTS (SELECT 1 FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO IT
                               WHERE IT.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
                                 AND IT.ID_ESPECIE_GADO = :ID_ESPECIE_GADO) /*ESPECIE(F)*/
   AND C.DATA_LIBERACAO_FAT IS NOT NULL
   /*FILTRO*/
)sql";

// The heads and purchase value of the listed orders that have a priced batch.
const char* const kSqlTotalOrdens = R"sql(
SELECT /*3320*/ COUNT(DISTINCT X.ID_ORDEM_COMPRA_GADO) QUANTIDADE,
       NVL(SUM(CASE WHEN X.SEXO = 'M' THEN X.QUANTIDADE END), 0) "TOTAL BOI",
       NVL(SUM(CASE WHEN X.SEXO = 'F' THEN X.QUANTIDADE END), 0) "TOTAL VACA",
       ROUND(NVL(SUM(X.PESO * X.VALOR_ARROBA * X.QUANTIDADE), 0), 2) "TOTAL REAIS"
  FROM (SELECT C.ID_ORDEM_COMPRA_GADO, I.ID_ITEM_ORDEM_COMPRA_GADO, E.SEXO, I.QUANTIDADE,
               I.VALOR_ARROBA,
               CASE WHEN VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(C.CODIGO_EMPRESA) = '@'
                    THEN I.PESO_MEDIO / 15 ELSE I.PESO_MEDIO END PESO
          FROM VORTA_PEC.ORDEM_COMPRA_GADO C
          JOIN VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
          JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
         WHERE C.CODIGO_EMPRESA = :EMPRESA
           AND C.SITUACAO IN (:SITUACAO1, :SITUACAO2, :SITUACAO3, :SITUACAO4, :SITUACAO5, :SITUACAO6)
           /*ORDEM_COMPRA(I)*/ AND C.DATA_COMPRA >= :DATA_INICIO AND C.DATA_COMPRA < :DATA_FIM + 1 /*ORDEM_COMPRA(F)*/
           /*ABATE(I)*/ AND C.DATA_ABATE >= :DATA_INICIO AND C.DATA_ABATE < :DATA_FIM + 1 /*ABATE(F)*/
           /*FECHAMENTO(I)*/ AND C.DATA_FECHAMENTO >= :DATA_INICIO AND C.DATA_FECHAMENTO < :DATA_FIM + 1 /*FECHAMENTO(F)*/
           /*EMISSAO(I)*/ AND C.DATA_EMISSAO >= :DATA_INICIO AND C.DATA_EMISSAO < :DATA_FIM + 1 /*EMISSAO(F)*/
           /*PROPRIETARIO(I)*/ AND C.ID_ENTIDADE_PROPRIETARIO = :PROPRIETARIO /*PROPRIETARIO(F)*/
           /*ASSESSOR(I)*/ AND C.ID_ENTIDADE_ACESSOR = :ASSESSOR /*ASSESSOR(F)*/
           /*ORDEM(I)*/ AND C.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO /*ORDEM(F)*/
           /*ESPECIE(I)*/ AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO /*ESPECIE(F)*/
           AND C.DATA_LIBERACAO_FAT IS NOT NULL
           AND EXISTS (SELECT 1 FROM VORTA_PEC.LOTE_ABATE L, VORTA_PEC.LOTE_ABATE_PRECO LP
                        WHERE L.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
                          AND LP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                          AND LP.VALOR_UNITARIO IS NOT NULL
                          AND LP.ID_ESPECIE_GADO_NOTA IS NOT NULL
                          AND LP.DESCONTO IS NOT NULL
                          AND LP.PESO_LIQUIDO IS NOT NULL)
           /*FILTRO*/) X
)sql";

// The label starts with the company code padded to two digits, so company 1 reads "( 01) ..." with
// the sign's blank that TO_CHAR leaves. Ordering by column 2 sorts on that label, hence by code
// before name. Companies the session has no permission for do not reach the combo.
const char* const kSqlEmpresaFaturamentoEntrada = R"sql(
SELECT /*PRG# 3320*/ CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL,
       UF
  FROM VORTA_FIS.EMPRESA
 WHERE VORTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
 ORDER BY 2
)sql";

// FUNCAO holds a key combination as text, which AbreParametros turns into the shortcut of
// Atalhos1.
const char* const kSqlParametrosFaturamentoEntrada = R"sql(
SELECT /*PRG# 3320*/ FUNCAO FROM VORTA_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Defaults are settled in the select: a null GERAR_TITULO_RECEBER comes back as 0, and a
// DEVOLUCAO_MT_PRIMA_DEFAULT that is null or 'SD' comes back as 'OC', while another value such as
// 'XX' would pass unchanged. The first two columns have no default and can be null.
const char* const kSqlParametrosMateriais = R"sql(
SELECT /*PRG# 3320*/ ABATIMENTO_TITULO_DEVOLUCAO, GERA_ADIANTAMENTO_DEVOLUCAO,
       NVL(GERAR_TITULO_RECEBER, 0) GERAR_TITULO_RECEBER,
       CASE WHEN DEVOLUCAO_MT_PRIMA_DEFAULT IS NULL OR DEVOLUCAO_MT_PRIMA_DEFAULT = 'SD' THEN 'OC'
            ELSE DEVOLUCAO_MT_PRIMA_DEFAULT END DEVOLUCAO_FINANCEIRA_DEFAULT
  FROM VORTA_MAT.PARAMETRO_MATERIAIS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Just the presence of a row matters to the caller. It is the same test by which the list's select
// gives SITUACAO_OC 'C' instead of 'R', but run at the moment the row is entered.
const char* const kSqlNotaProdutor = R"sql(
select /*PRG# 3320*/ id_nota_fiscal_produtor from VORTA_PEC.NOTA_FISCAL_PRODUTOR where id_ordem_compra_gado = :id_ordem_compra_gado
)sql";

// The colour of an order by its settlements: none or none valued yet,
// all cancelled, all printed (or printed and cancelled), else invoiced.
constexpr TColor kCancelada = 277905;

}  // namespace

// The order of the steps matters: the global is set before the child screens are made, the queries
// exist before the data sources and controls that bind to them, and the two child screens come
// last. The row handler is hooked up long before the shortcut screen exists, which is why it
// checks that pointer.
TF_FaturamentoEntrada::TF_FaturamentoEntrada(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Faturamento de Entrada";
  Width = 980;
  Height = 600;
  // The settlement screens reach the list through its global.
  F_FaturamentoEntrada = this;

  // The Old strings keep the full text with all criterion blocks, whatever a search does to the
  // SQL of the queries themselves; a block dropped for one search is still there for the next. In
  // the day blocks the end is exclusive at DATA_FIM + 1, so an end day of the 10th takes in an
  // order timed 18:00 on the 10th and leaves out one at midnight starting the 11th.
  MainTableOld = std::string(kSqlOrdens) + "/* Clausula WHERE */\n/* Clausula ORDER BY */\n";
  // Works on order items, not orders, so the order count needs its DISTINCT. Where the company
  // buys by '@' the mean weight is divided by 15: 10 head of 300 at a VALOR_ARROBA of 200 give 20
  // * 200 * 10 = 40000. The species criterion also differs from the list's: the list shows the
  // whole order if one item matches, while here just the matching items are added up.
  Q_TotalOrdemCompraOld = kSqlTotalOrdens;
  // Sums the list's own select, so a criterion added to kSqlOrdens reaches the totals too. The
  // DISTINCT in that select matters here: the join to the slaughter batches repeats an order once
  // per batch, and an order with three batches would otherwise be added three times. The unquoted
  // aliases are folded to upper case by Oracle, which is why the fields are read as
  // VALOR_TOTAL_COMPRA and VALOR_TOTAL_ACERTO.
  Q_TotalGeralOld = std::string(
                        "SELECT /*3320*/ SUM(G.\"Valor Total Compra\") Valor_Total_Compra,\n"
                        "       SUM(G.\"Valor Total Acerto\") Valor_Total_Acerto\n  FROM (") +
                    kSqlOrdens + ") G\n";
  MainTable->SQL.SetText(MainTableOld);
  // These columns are expressions or subqueries of the select, not plain table columns, so their
  // type is declared here. A new computed column that the code reads as a number belongs in this
  // list; the names must match the quoted aliases, accents included.
  for (const char* c : {"Distância Total", "Valor Total Compra", "Valor Total Acerto",
                        "QUANTIA_NOTAS", "QUANTIDADE_CARCACAS", "ORDENS_COMPRA", "VL_LIQUIDO",
                        "QTD_LT_ABATE", "IMPRESSA", "CANCELADA"})
    MainTable->SetFieldType(c, ftFloat);
  // The sizes follow the select: the longest PREVIDENCIA text, 'Contribuinte Individual', has 23
  // characters and fits in 30, and the situation's description is already cut to 10 by SUBSTR.
  // Lengthening a text there means checking the size here.
  MainTable->SetFieldType("PREVIDENCIA", ftString, 30);
  MainTable->SetFieldType("Descrição Situação", ftString, 10);
  MainTable->SetFieldType("SITUACAO_OC", ftString, 1);
  MainTable->SetFieldType("TIPO_FRETE", ftString, 1);
  // Runs on row changes and keeps the buttons in step with the current order.
  MainTable->AfterScroll = [this](TDataSet& ds) { MainTableAfterScroll(ds); };

  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresaFaturamentoEntrada);
  Q_Empresa->SetFieldType("RAZAO_SOCIAL", ftString, 120);
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametrosFaturamentoEntrada);
  Q_ParametrosMateriais = QueryDaTela(this, "Q_ParametrosMateriais", kSqlParametrosMateriais);
  Q_ParametrosMateriais->SetFieldType("GERAR_TITULO_RECEBER", ftFloat);
  Q_ParametrosMateriais->SetFieldType("DEVOLUCAO_FINANCEIRA_DEFAULT", ftString, 2);
  Q_TotalOrdemCompra = QueryDaTela(this, "Q_TotalOrdemCompra", kSqlTotalOrdens);
  for (const char* c : {"QUANTIDADE", "TOTAL BOI", "TOTAL VACA", "TOTAL REAIS"})
    Q_TotalOrdemCompra->SetFieldType(c, ftFloat);
  // The display format is set after each opening, when the fields are there to take it; it changes
  // how the amount is shown, not its value.
  Q_TotalOrdemCompra->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("TOTAL REAIS")->DisplayFormat = "##,###,##0.00";
  };
  DS_TotalOrdemCompra = FonteDe(this, "DS_TotalOrdemCompra", Q_TotalOrdemCompra);
  Q_TotalGeral = QueryDaTela(this, "Q_TotalGeral", Q_TotalGeralOld);
  Q_TotalGeral->SetFieldType("VALOR_TOTAL_COMPRA", ftFloat);
  Q_TotalGeral->SetFieldType("VALOR_TOTAL_ACERTO", ftFloat);
  Q_TotalGeral->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("VALOR_TOTAL_COMPRA")->DisplayFormat = "##,###,##0.00";
    ds.FieldByName("VALOR_TOTAL_ACERTO")->DisplayFormat = "##,###,##0.00";
  };
  DS_TotalGeral = FonteDe(this, "DS_TotalGeral", Q_TotalGeral);
  Q_NotaProdutor = QueryDaTela(this, "Q_NotaProdutor", kSqlNotaProdutor);

  // The company combo lists names but its key is CODIGO_EMPRESA, and that key is what Empresa()
  // returns to the queries.
  Panel1 = Painel(this, "Panel1", this, alTop);
  Label1 = Rotulo(this, "Label1", Panel1, "Empresa");
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", Panel1);
  DBLookupComboBox1->ListSource = DS_Empresa;
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  DBLookupComboBox1->OnCloseUp = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };
  CheckBox1 = make<TCheckBox>(this, "CheckBox1", Panel1);
  CheckBox1->Caption = "Visualizar Todos";
  CheckBox1->SetVisible(false);

  DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->SetDataSource(DS_MainTable);
  // Orders are not edited in the grid; changes go through the detail and the shortcuts.
  DBGrid1->ReadOnly = true;
  Grid = DBGrid1;
  // campo must be a column alias of the list's select, spelled exactly as quoted there; titulo is
  // what the user reads, and largura the column's width.
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  for (const Coluna& c :
       {Coluna{"Número Ordem Compra", "Nº OC", 60}, Coluna{"Data", "Data", 70},
        Coluna{"Data Abate", "Data Abate", 70}, Coluna{"Pecuarista", "Pecuarista", 220},
        Coluna{"Comprador", "Comprador", 165},
        Coluna{"Valor Total Compra", "Valor Total Compra", 110},
        Coluna{"Valor Total Acerto", "Valor Total Acerto", 110}}) {
    TColumn* col = DBGrid1->AddColumn(c.campo);
    col->Title.Caption = c.titulo;
    col->Width = c.largura;
  }
  DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
  // A double click goes through the button instead of calling the handler, so it does nothing on
  // an order for which the button is disabled.
  DBGrid1->OnDblClick = [this](TObject*) {
    if (B_Altera->Enabled()) B_Altera->Click();
  };
  DBGrid1->OnGetCellFont = [this](TDBGrid* g, int rec, TColumn* c, TGridDrawState st, TFont& f) {
    DBGrid1GetCellFont(g, rec, c, st, f);
  };

  Panel2 = Painel(this, "Panel2", this, alBottom);
  Rotulo(this, "Label2", Panel2, "Total Ordem de Compra");
  // The panel mixes two queries with different scopes. The order and head counts come from
  // DS_TotalOrdemCompra, which takes just orders with a fully priced batch, while the two values
  // come from DS_TotalGeral, which sums the whole list. With 10 orders listed and 7 of them
  // priced, the count shows 7 and the values cover 10.
  DBText1 = TextoDB(this, "DBText1", Panel2, DS_TotalOrdemCompra, "QUANTIDADE");
  Rotulo(this, "Label3", Panel2, "Bois");
  DBText2 = TextoDB(this, "DBText2", Panel2, DS_TotalOrdemCompra, "TOTAL BOI");
  Rotulo(this, "Label4", Panel2, "Vacas");
  DBText3 = TextoDB(this, "DBText3", Panel2, DS_TotalOrdemCompra, "TOTAL VACA");
  Rotulo(this, "Label5", Panel2, "Valor Total Compra");
  DBText4 = TextoDB(this, "DBText4", Panel2, DS_TotalGeral, "VALOR_TOTAL_COMPRA");
  Rotulo(this, "Label6", Panel2, "Valor Total Acerto");
  DBText5 = TextoDB(this, "DBText5", Panel2, DS_TotalGeral, "VALOR_TOTAL_ACERTO");
  // These four labels are the legend of the row colours and must stay equal to the ones
  // DBGrid1GetCellFont uses.
  lblPendente = Rotulo(this, "lblPendente", Panel2, "Pendente");
  lblPendente->Font.Color = clBlack;
  lblCancelada = Rotulo(this, "lblCancelada", Panel2, "Cancelada/Denegada");
  lblCancelada->Font.Color = kCancelada;
  lblImpressa = Rotulo(this, "lblImpressa", Panel2, "Impressa");
  lblImpressa->Font.Color = clGreen;
  lblFaturada = Rotulo(this, "lblFaturada", Panel2, "Faturada");
  lblFaturada->Font.Color = clBlue;

  // The inherited buttons get other jobs here: the edit button opens the order's detail and the
  // print button opens the carcass query.
  B_Altera->Caption = "&Detalhe";
  Altera1->Caption = "&Altera";
  B_Print->Caption = "&Carcaças";
  B_Pesquisa_Principal->SetVisible(true);
  B_Pesquisa_Principal->OnClick = [this](TObject* s) { B_Pesquisa_PrincipalClick(s); };
  // Orders are neither created nor deleted from this list, so the inherited commands for that are
  // hidden, in the toolbar and in the menu alike.
  for (TSpeedButton* b : {B_Novo, B_Exclui, B_Filtro}) b->SetVisible(false);
  Novo1->Visible = false;
  Exclui1->Visible = false;
  Imprime1->Visible = false;
  // The item is kept out of sight, so its key combination is the way in. The one given here is the
  // default that AbreParametros falls back on; change both together.
  Atalhos1 = ItemMenu(this, PopupMenu1, "Atalhos1", "Atalhos", "Shift+Ctrl+F12",
                      [this](TObject* s) { Atalhos1Click(s); });
  Atalhos1->Visible = false;

  // Both screens are owned by the list and are shown again and again, not rebuilt per use, so what
  // the user entered in the search can still be there for the next one.
  F_FaturamentoPesquisa = make<TF_FaturamentoPesquisa>(this, "F_FaturamentoPesquisa");
  F_FaturamentoEntradaAtalhos =
      make<TF_FaturamentoEntradaAtalhos>(this, "F_FaturamentoEntradaAtalhos");
}

// The global is cleared just when it still points at this object: if a second list was created
// meanwhile, it has taken the global over and must keep it.
TF_FaturamentoEntrada::~TF_FaturamentoEntrada() {
  if (F_FaturamentoEntrada == this) F_FaturamentoEntrada = nullptr;
}

Variant TF_FaturamentoEntrada::Empresa() const { return DBLookupComboBox1->KeyValue(); }

// Needs the company combo to have its value already, as both queries are bound to it. Has to run
// again whenever the company changes.
void TF_FaturamentoEntrada::AbreParametros() {
  for (TQuery* q : {Q_Parametros, Q_ParametrosMateriais}) {
    q->Close();
    q->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
    q->Open();
  }
  // The key combination of the shortcuts is the company's; its design
  // value stays when the company names none the platform knows.
  const std::string funcao =
      Q_Parametros->IsEmpty() ? std::string() : Q_Parametros->FieldByName("FUNCAO")->AsString();
  // A company without a parameter row gives an empty text, which yields scNone and so the default.
  // The assignment is made in both cases; without it, moving from a company with its own
  // combination to one without would leave the former's in force.
  const TShortCut atalho = TextToShortCut(Trim(funcao));
  Atalhos1->ShortCut = atalho != scNone ? atalho : TextToShortCut("Shift+Ctrl+F12");
}

// Repeated on each opening, after the base class has done its part.
void TF_FaturamentoEntrada::MainTableAfterOpen(TDataSet& DataSet) {
  TF_EntryGrid5::MainTableAfterOpen(DataSet);
  // A name not found among the fields is skipped without error, so a misspelt one shows up just as
  // an unformatted column.
  for (const char* c :
       {"Distância Terra", "Distância Asfalto", "Distância Total", "Valor Total Compra",
        "Valor Total Acerto", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "VALOR_ICMS", "VALOR_FUNRURAL",
        "ALIQUOTA_FUNRURAL", "KM_FRETE", "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA"})
    if (TField* f = DataSet.FindField(c)) f->DisplayFormat = "##,###,##0.00";
}

// The company has to be chosen before the parameters and the search, since both depend on it.
// Setting the key from code stands in for the user's choice, so the steps of
// DBLookupComboBox1CloseUp are carried out here explicitly. PreparaLista comes before the click
// that runs the search.
void TF_FaturamentoEntrada::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  Q_Empresa->Close();
  Q_Empresa->Open();
  DBLookupComboBox1->SetKeyValue(EmpresaAtual());
  AbreParametros();
  F_FaturamentoPesquisa->PreparaLista();
  F_FaturamentoPesquisa->SpeedButton1->Click();
  form = "F";
  F_FaturamentoEntradaAtalhos->Habilita(true, true, false, false);
}

// Both the list and the parameters belong to the company. Without the second call the shortcuts
// would keep answering to the previous company's key combination.
void TF_FaturamentoEntrada::DBLookupComboBox1CloseUp(TObject*) {
  F_FaturamentoPesquisa->SpeedButton1->Click();
  AbreParametros();
}

// Costs one small query per row visited. An empty list skips it and counts as having no notes.
void TF_FaturamentoEntrada::MainTableAfterScroll(TDataSet&) {
  bool notas = false;
  if (!MainTable->IsEmpty()) {
    // The query is closed first so that the new order number takes effect on opening; left open,
    // it would go on holding the previous order's notes.
    Q_NotaProdutor->Close();
    Q_NotaProdutor->ParamByName("id_ordem_compra_gado")
        .SetValue(MainTable->FieldByName("Número Ordem Compra")->AsVariant());
    Q_NotaProdutor->Open();
    notas = !Q_NotaProdutor->IsEmpty();
  }
  B_Altera->SetEnabled(notas);
  Altera1->Enabled = notas;
  // The opposite of the detail button: this shortcut is for orders without producer's notes, so
  // the two ways of settling are not offered together for one order. The pointer is null while the
  // constructor is still running.
  if (F_FaturamentoEntradaAtalhos) F_FaturamentoEntradaAtalhos->SpeedButton5->SetEnabled(!notas);
  // QUANTIDADE_CARCACAS counts the weighings marked MODIFICADO = 1 in the order's batches, so the
  // carcass query is offered from the first such weighing on.
  B_Print->SetEnabled(NumeroCampo(MainTable, "QUANTIDADE_CARCACAS") > 0);
}

void TF_FaturamentoEntrada::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  // An order with SITUACAO_OC 'R' has no producer's note and is not settled on this detail. The
  // value dates from the last search, unlike the button's state, which comes from a query made on
  // entering the row. Returning here leaves the list as it is, without a new search.
  if (MainTable->IsEmpty() || MainTable->FieldByName("SITUACAO_OC")->AsString() != "C") return;
  // Scope guards run in reverse order: the detail is freed and its global cleared first, then the
  // search reloads the list with the new settlement values and colours. Being declared before the
  // detail is made, this guard also runs if making it throws.
  ScopeExit pesquisa([this] { F_FaturamentoPesquisa->SpeedButton1->Click(); });
  F_FaturamentoDetalhe = make<TF_FaturamentoDetalhe>(&Application(), "F_FaturamentoDetalhe");
  // The detail belongs to the application, not to this form, so it would outlive the click if it
  // were not freed here. The global is cleared as well, so that it does not point at a freed form.
  ScopeExit libera([] {
    if (F_FaturamentoDetalhe) F_FaturamentoDetalhe->Free();
    F_FaturamentoDetalhe = nullptr;
  });
  F_FaturamentoDetalhe->ShowModal();
}

void TF_FaturamentoEntrada::B_PrintClick(TObject* Sender) {
  TF_EntryGrid5::B_PrintClick(Sender);
  // Made anew for each click and freed by the guard even if showing it throws. The order number
  // has to be set before ShowModal, which does not return until the screen is closed.
  auto* consulta = make<TF_ConsultaCarcacas>(this, "F_ConsultaCarcacas");
  ScopeExit libera([consulta] { consulta->Free(); });
  consulta->vIdOrdemCompraGado = MainTable->FieldByName("Número Ordem Compra")->AsVariant();
  consulta->ShowModal();
}

// Shown without blocking, so the list stays usable beside the search.
void TF_FaturamentoEntrada::B_Pesquisa_PrincipalClick(TObject*) { F_FaturamentoPesquisa->Show(); }

// Without the supervisor's confirmation nothing opens. The buttons are put back to their starting
// state before each showing, as the screen is reused and may still carry the state of its last
// use.
void TF_FaturamentoEntrada::Atalhos1Click(TObject*) {
  if (!ConfirmaSupervisorAcerto(this, "LIBERAR_ACERTO", "Atalhos do Faturamento de Entrada"))
    return;
  F_FaturamentoEntradaAtalhos->Habilita(true, true, false, false);
  F_FaturamentoEntradaAtalhos->ShowModal();
}

// Called while the grid paints, for a row that is often not the current one, so it has to stay
// cheap and must not move the dataset. The states are tested in order and the first match wins.
void TF_FaturamentoEntrada::DBGrid1GetCellFont(TDBGrid* Sender, int RecNo, TColumn*,
                                               TGridDrawState State, TFont& Font) {
  if (MainTable->IsEmpty()) return;
  // White is for the selected row while the grid has the focus; once the focus is elsewhere, that
  // row shows its state's colour like the others.
  if ((State & gdSelected) && Sender->Focused()) {
    Font.Color = clWhite;
    return;
  }
  // Reads the painted row by its number; the field's own value would be that of the current record
  // and would give all rows the same colour. A null counts as zero.
  auto valor = [&](const char* campo) {
    return ValorOuZero(MainTable->RowValue(RecNo, MainTable->FieldByName(campo)->Index()));
  };
  // With 2 settlements, 1 cancelled and 1 printed, 1 + 1 = 2 gives green; with 3 settlements and 1
  // printed, no test matches and the row is blue. The zero case has to come first, because 0
  // settlements equal 0 cancelled ones and would take the cancelled colour.
  const double ordens = valor("ORDENS_COMPRA");
  const double canceladas = valor("CANCELADA");
  // A note can be both printed and cancelled and is then in both counts. With 2 settlements, both
  // printed and 1 of them cancelled, the sum is 3 and misses, so the separate comparison of
  // printed with settlements is what gives green.
  const double impressas = valor("IMPRESSA");
  // The settlements' net values are a sum: none is left when it is none in
  // cents.
  if (ordens == 0 || (Centavos(valor("VL_LIQUIDO")) == 0 && valor("QTD_LT_ABATE") == 0))
    Font.Color = clBlack;
  else if (ordens == canceladas)
    Font.Color = kCancelada;
  else if (canceladas + impressas == ordens || impressas == ordens)
    Font.Color = clGreen;
  else
    Font.Color = clBlue;
}

}  // namespace vorta
