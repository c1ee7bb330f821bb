// The settlement item screen's components and datasets, what it does when
// shown, its header (seller and farm) and how it closes.
#include <initializer_list>
#include <utility>

#include "frame/BotoesToolBar.h"
#include "frame/C_Global_Form.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_FaturamentoEntradaAtalhos.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheJustificativaAdiantamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

// Set by the constructor and cleared by the destructor; null while the screen does not exist.
TF_ItemFaturamentoDetalhe* F_ItemFaturamentoDetalhe = nullptr;

namespace {

// The settlement's lots released to settlement, with their species and the
// heads of the farm penned in them.
const char* const kSqlLotesAbatidos = R"sql(
SELECT /*PRG# 3331*/ X.* FROM (
SELECT DISTINCT L.ID_LOTE_ABATE, L.NUMERO_LOTE, L.INTEGRAL, L.DATA DATA_ABATE,
       SUBSTR(VORTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(L.ID_ORDEM_COMPRA_GADO,
                                                      A.ID_PROPRIEDADE_RURAL, L.ID_LOTE_ABATE), 1, 200) ESPECIE,
       (SELECT NVL(SUM(I.QUANTIDADE), 0)
          FROM VORTA_PEC.RECEBIMENTO_GADO R
          JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
         WHERE R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
           AND NVL(I.ID_PROPRIEDADE_RURAL, R.ID_PROPRIEDADE_RURAL) = A.ID_PROPRIEDADE_RURAL
           AND EXISTS (SELECT 1 FROM VORTA_PEC.LOTE_ABATE_CURRAL LC
                        WHERE LC.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO
                          AND LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE)) QUANTIDADE
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
  JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
                             AND L.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
 WHERE AL.ID_ACERTO = :ID_ACERTO
   AND L.DATA_LIBERACAO_FAT IS NOT NULL
   AND EXISTS (SELECT 1 FROM VORTA_PEC.CARCACA_PESAGEM CP)) X
 WHERE X.QUANTIDADE > 0
 ORDER BY X.NUMERO_LOTE
)sql";

// Turns a type code into the internal id that kSqlContaEntidade and kSqlPesquisaPecuarista filter
// by. FormShow opens it with code 5.
const char* const kSqlTipoEntidade = R"sql(
SELECT /*PRG# 3331*/ ID_TIPO_ENTIDADE "Proprietario" FROM VORTA_VEN.TIPO_ENTIDADE
 WHERE CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ENTIDADE
)sql";

const char* const kSqlEntidade = R"sql(
SELECT /*PRG# 3331*/ ID_ENTIDADE, TIPO_ENTIDADE FROM VORTA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE
)sql";

// COUNT(*) OVER () repeats the total on each row, so one read gives both how many sellers have
// producer notes in the order and, when that is 1, which one it is. DISTINCT is taken inside so
// that a seller with three notes counts once.
const char* const kSqlContaEntidade = R"sql(
SELECT /*PRG# 3331*/ COUNT(*) OVER () qtde, X.codigo_entidade FROM (
SELECT DISTINCT E.CODIGO_ENTIDADE codigo_entidade
  FROM VORTA_VEN.ENTIDADE E
  JOIN VORTA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE
   AND EXISTS (SELECT 1 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
                WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
                  AND N.ID_ENTIDADE = E.ID_ENTIDADE)) X
)sql";

// Same shape as kSqlContaEntidade, for the farms named in the seller's producer notes of this
// order.
const char* const kSqlContaPropriedade = R"sql(
SELECT /*PRG# 3331*/ COUNT(*) OVER () qtde, X.id_propriedade_rural FROM (
SELECT DISTINCT N.ID_PROPRIEDADE_RURAL id_propriedade_rural
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
 WHERE N.ID_ENTIDADE = :ID_ENTIDADE AND N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO) X
)sql";

// The lots a new settlement may take without a search: released, and whole
// and in no valid settlement, or settled in part by one.
const char* const kSqlContaLotes = R"sql(
SELECT /*PRG# 3331*/ COUNT(*) OVER () QTDE, L.ID_LOTE_ABATE
  FROM VORTA_PEC.LOTE_ABATE L
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND L.SITUACAO_LOTE = 'C' AND L.DATA_LIBERACAO_FAT IS NOT NULL
   AND EXISTS (SELECT 1 FROM VORTA_PEC.CARCACA_PESAGEM CP)
   AND EXISTS (SELECT 1 FROM VORTA_PEC.LOTE_ABATE_CURRAL LC
                 JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO
                 JOIN VORTA_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
                WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                  AND NVL(I.ID_PROPRIEDADE_RURAL, R.ID_PROPRIEDADE_RURAL) = :ID_PROPRIEDADE_RURAL)
   AND ((NVL(L.INTEGRAL, 1) = 1 AND NOT EXISTS (
          SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
           WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND NVL(A.CANCELADO, 0) = 0))
     OR (L.INTEGRAL = 0 AND EXISTS (
          SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
           WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND NVL(A.CANCELADO, 0) = 0)))
)sql";

// Counts straight from ACERTO_LOTE, without the release and head-count conditions of
// kSqlLotesAbatidos, so it can be higher than the number of lots in the grid.
const char* const kSqlContaLotesAbatidos = R"sql(
SELECT /*PRG# 3331*/ COUNT(DISTINCT ID_LOTE_ABATE) quantidade FROM VORTA_PEC.ACERTO_LOTE
 WHERE ID_ACERTO = :ID_ACERTO
)sql";

// The left joins keep the farm's row when its CEP or city is not registered; UF is then null
// instead of the result being empty.
const char* const kSqlEstado = R"sql(
SELECT /*PRG# 3331*/ CI.UF
  FROM VORTA_PEC.PROPRIEDADE_RURAL PR
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
)sql";

const char* const kSqlEmpresa = R"sql(
SELECT /*PRG# 3331*/ uf FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlAdiantamentos = R"sql(
SELECT /*PRG# 3331*/ ID_ADIANTAMENTO_COMPRA_GADO, TIPO, VALOR, CODIGO_EMPENHO, SEQUENCIAL_TITULO_PAGAR,
       NVL(DEDUZ_ACERTO_FINAL, 0) deduz_acerto_final
  FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY ID_ADIANTAMENTO_COMPRA_GADO
)sql";

// An advance of type FINANCEIRO always counts as deducted; for the others the flag comes from the
// advance's own record, with 0 when it is null or the record is not found. Only the rows of the
// current session are seen.
const char* const kSqlTempAdiantamento = R"sql(
SELECT /*PRG# 3321*/ T.ID_ADIANTAMENTO_COMPRA_GADO, T.VALOR, T.TIPO, T.titulo_pagar,
       CASE WHEN T.TIPO = 'FINANCEIRO' THEN 1 ELSE NVL(A.DEDUZ_ACERTO_FINAL, 0) END deduz_acerto
  FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
  LEFT JOIN VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A
         ON A.ID_ADIANTAMENTO_COMPRA_GADO = T.ID_ADIANTAMENTO_COMPRA_GADO
 WHERE T.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND T.ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
)sql";

const char* const kSqlNotaEntrada = R"sql(
select n.desconto_tfsa from vorta_mat.nota_entrada n where n.sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

// The settlement's current code is listed whatever the company's parameters say, so an old choice
// still shows after its option is turned off. The other codes need their own parameter at 1. The
// left join lets a company with no parameter row still get the current code.
const char* const kSqlDevolucaoFinanceiraDefault = R"sql(
SELECT /*PRG# 3331*/ V.CODIGO, V.DESCRICAO
  FROM VORTA_MAT.V_DEVOLUCAO_FINANCEIRA_DEFAULT V
  LEFT JOIN VORTA_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE V.CODIGO = :CODIGO
    OR (V.CODIGO = 'AB' AND NVL(P.ABATIMENTO_TITULO_DEVOLUCAO, 0) = 1)
    OR (V.CODIGO = 'AD' AND NVL(P.GERA_ADIANTAMENTO_DEVOLUCAO, 0) = 1)
    OR (V.CODIGO = 'TR' AND NVL(P.GERAR_TITULO_RECEBER, 0) = 1)
    OR (V.CODIGO = 'OC' AND NVL(P.GERAR_OCORRENCIA, 0) = 1)
 ORDER BY V.CODIGO
)sql";

// Whether the operation generates finance, by company and entry category. A combination with no
// row is taken by FormShow as generating it.
const char* const kSqlGeraFinanceiro = R"sql(
SELECT p.gera_financeiro
  FROM vorta_pec.parametros_natureza_operacao p
 WHERE p.codigo_empresa = :codigo_empresa
   AND p.sequencial_categoria_entrada = :sequencial_categoria_entrada
)sql";

// Advances of the seller still open: the order's own and, of the
// company's other settled orders, those of the seller's head office, paid
// on or before the note's entry.
// The advances still to deduct: the order's, and those of the seller
// group's other settled orders (suppliers of the same head-office CNPJ) of
// the company, paid by the note's entry date.
const char* const kSqlVerificaAdiantamento = R"sql(
SELECT /*PRG# 3331*/ X.*, SUM(X.VALOR) OVER () TOTAL FROM (
SELECT A.ID_ADIANTAMENTO_COMPRA_GADO, A.DATA_PAGAMENTO,
       A.VALOR -
       NVL((SELECT SUM(T.VALOR) FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
             WHERE T.ID_ADIANTAMENTO_COMPRA_GADO = A.ID_ADIANTAMENTO_COMPRA_GADO), 0) -
       NVL((SELECT SUM(AN.VALOR) FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
             WHERE AN.ID_ADIANTAMENTO_COMPRA_GADO = A.ID_ADIANTAMENTO_COMPRA_GADO), 0) -
       NVL((SELECT SUM(AN.VALOR) FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
             WHERE A.SEQUENCIAL_TITULO_PAGAR IS NOT NULL
               AND AN.ID_ADIANTAMENTO_COMPRA_GADO IS NULL
               AND AN.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), 0) VALOR
  FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A
 WHERE A.ID_ORDEM_COMPRA_GADO IN (
         SELECT C.ID_ORDEM_COMPRA_GADO FROM VORTA_PEC.ORDEM_COMPRA_GADO C
          WHERE C.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND C.CODIGO_EMPRESA = :codigo_empresa
         UNION
         SELECT C.ID_ORDEM_COMPRA_GADO
           FROM VORTA_MAT.FORNECEDOR F1
           JOIN VORTA_MAT.FORNECEDOR F2 ON NVL(F2.CGC_MATRIZ, F2.CGC) = NVL(F1.CGC_MATRIZ, F1.CGC)
           JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ENTIDADE_PROPRIETARIO = F2.ID_ENTIDADE
          WHERE F1.CODIGO_FORNECEDOR = :codigo_fornecedor
            AND C.CODIGO_EMPRESA = :codigo_empresa
            AND EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO AC
                         WHERE AC.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO))
   AND (A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO OR NVL(A.TIPO, ' ') <> 'ICMS COMPRA')
   AND A.DATA_PAGAMENTO < TRUNC(:data_entrada_nota) + 1) X
 WHERE X.VALOR > 0
)sql";

// Offers the same sellers that kSqlContaEntidade counts, so the search and the automatic filling
// agree. The value picked goes into CODIGO_ENTIDADE.
const char* const kSqlPesquisaPecuarista = R"sql(
SELECT DISTINCT E.codigo_entidade "Entidade", E.NOME "Nome", E.CPF_CNPJ
  FROM VORTA_VEN.ENTIDADE E
  JOIN VORTA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE
   AND EXISTS (SELECT 1 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
                WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND N.ID_ENTIDADE = E.ID_ENTIDADE)
)sql";

// Only farms that belong to the seller and appear in a producer note of the order, so the pick
// cannot name a farm the order has no note for.
const char* const kSqlPesquisaPropriedade = R"sql(
SELECT DISTINCT PR.ID_PROPRIEDADE_RURAL "Propriedade Rural", PR.DESCRICAO "Descrição", PR.CEP "Cep",
       PR.CNPJ_PROPRIEDADE "CNPJ", PR.ENDERECO || ', ' || PR.NUMERO "Endereço", PR.TELEFONE "Telefone"
  FROM VORTA_PEC.PROPRIEDADE_RURAL PR
 WHERE PR.ID_ENTIDADE = :ID_ENTIDADE
   AND EXISTS (SELECT 1 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
                WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
                  AND N.ID_PROPRIEDADE_RURAL = PR.ID_PROPRIEDADE_RURAL)
)sql";

}  // namespace

// The datasets come before the controls because the grids built in MontaTela are bound to data
// sources that MontaDatasets creates. F_FaturamentoDetalhe must already exist, as MontaTela binds
// the fields to its DS_Acerto.
TF_ItemFaturamentoDetalhe::TF_ItemFaturamentoDetalhe(TComponent* owner)
    : TCF_ItemFaturamentoDetalhe(owner) {
  Caption = "Detalhe do Acerto";
  Width = 1000;
  Height = 680;
  KeyPreview = true;
  F_ItemFaturamentoDetalhe = this;
  MontaDatasets();
  MontaTela();
}

TF_ItemFaturamentoDetalhe::~TF_ItemFaturamentoDetalhe() {
  // Clears the global only if it still points here, so destroying an older instance does not wipe
  // the pointer to a newer one.
  if (F_ItemFaturamentoDetalhe == this) F_ItemFaturamentoDetalhe = nullptr;
}

// Creates the queries without opening them; FormShow and the handlers fill the parameters and open
// them later. Most of the columns given a type here are counts, sums or CASE results, so they have
// no table column to take one from. The MontaDatasets... calls at the end do the same for the
// other parts of the screen.
void TF_ItemFaturamentoDetalhe::MontaDatasets() {
  Q_LotesAbatidos = QueryDaTela(this, "Q_LotesAbatidos", kSqlLotesAbatidos);
  Q_LotesAbatidos->SetFieldType("ESPECIE", ftString, 200);
  Q_LotesAbatidos->SetFieldType("QUANTIDADE", ftFloat);
  Q_LotesAbatidos->SetFieldType("INTEGRAL", ftFloat);
  // Runs at every opening of the lots and decides whether the seller, farm and date can still be
  // changed.
  Q_LotesAbatidos->AfterOpen = [this](TDataSet& ds) { Q_LotesAbatidosAfterOpen(ds); };
  DS_LotesAbatidos = FonteDe(this, "DS_LotesAbatidos", Q_LotesAbatidos);
  Q_TipoEntidade = QueryDaTela(this, "Q_TipoEntidade", kSqlTipoEntidade);
  Q_Entidade = QueryDaTela(this, "Q_Entidade", kSqlEntidade);
  Q_ContaEntidade = QueryDaTela(this, "Q_ContaEntidade", kSqlContaEntidade);
  Q_ContaEntidade->SetFieldType("qtde", ftFloat);
  Q_ContaPropriedade = QueryDaTela(this, "Q_ContaPropriedade", kSqlContaPropriedade);
  Q_ContaPropriedade->SetFieldType("qtde", ftFloat);
  Q_ContaLotes = QueryDaTela(this, "Q_ContaLotes", kSqlContaLotes);
  Q_ContaLotes->SetFieldType("QTDE", ftFloat);
  Q_ContaLotesAbatidos = QueryDaTela(this, "Q_ContaLotesAbatidos", kSqlContaLotesAbatidos);
  Q_ContaLotesAbatidos->SetFieldType("quantidade", ftFloat);
  Q_Estado = QueryDaTela(this, "Q_Estado", kSqlEstado);
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresa);
  Q_Adiantamentos = QueryDaTela(this, "Q_Adiantamentos", kSqlAdiantamentos);
  Q_Adiantamentos->SetFieldType("deduz_acerto_final", ftFloat);
  Q_TempAdiantamentoNotaEntrada =
      QueryDaTela(this, "Q_TempAdiantamentoNotaEntrada", kSqlTempAdiantamento);
  Q_TempAdiantamentoNotaEntrada->SetFieldType("deduz_acerto", ftFloat);
  Q_NotaEntrada = QueryDaTela(this, "Q_NotaEntrada", kSqlNotaEntrada);
  Q_DevolucaoFinanceiraDefault =
      QueryDaTela(this, "Q_DevolucaoFinanceiraDefault", kSqlDevolucaoFinanceiraDefault);
  DS_DevolucaoFinanceiraDefault =
      FonteDe(this, "DS_DevolucaoFinanceiraDefault", Q_DevolucaoFinanceiraDefault);
  Q_VerificaAdiantamento = QueryDaTela(this, "Q_VerificaAdiantamento", kSqlVerificaAdiantamento);
  Q_VerificaAdiantamento->SetFieldType("VALOR", ftFloat);
  Q_VerificaAdiantamento->SetFieldType("TOTAL", ftFloat);
  MontaDatasetsCalculo();
  MontaDatasetsPagamento();
  MontaDatasetsOcorrencia();
  MontaDatasetsAdiantamento();
  MontaDatasetsDevolucao();
  MontaDatasetsNotas();
}

// Builds the header, the totals, the note boxes, the payment pages and the lot pages over the
// settlement record owned by F_FaturamentoDetalhe. What is shown or enabled here is just a
// starting state: FormShow sets it for each settlement.
void TF_ItemFaturamentoDetalhe::MontaTela() {
  TDataSource* acerto = F_FaturamentoDetalhe->DS_Acerto;
  Panel1 = Painel(this, "Panel1", this, alTop);
  Rotulo(this, "lblData", Panel1, "Data");
  DBEditData = CampoDB(this, "cxDBDateEdit1", Panel1, acerto, "DATA");
  Rotulo(this, "lblPecuarista", Panel1, "Pecuarista");
  DBEdit1 = CampoDB(this, "DBEdit1", Panel1, acerto, "CODIGO_ENTIDADE");
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  SpeedButton12 = Botao(this, "SpeedButton12", Panel1, "", "Pesquisa Pecuarista");
  SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
  // F3 on the field does the same as the search button beside it.
  LigaF3(DBEdit1, SpeedButton12);
  DBText8 = TextoDB(this, "DBText8", Panel1, acerto, "PROPRIETARIO");
  Rotulo(this, "lblPropriedade", Panel1, "Propriedade Rural");
  DBEdit2 = CampoDB(this, "DBEdit2", Panel1, acerto, "ID_PROPRIEDADE_RURAL");
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  SpeedButton9 = Botao(this, "SpeedButton9", Panel1, "", "Pesquisa Propriedade Rural");
  SpeedButton9->OnClick = [this](TObject* s) { SpeedButton9Click(s); };
  LigaF3(DBEdit2, SpeedButton9);
  DBText9 = TextoDB(this, "DBText9", Panel1, acerto, "DESCRICAO");

  auto* faturamento = Grupo(this, "GroupBox2", this, "Faturamento");
  Panel10 = Painel(this, "Panel10", faturamento, alTop);
  struct Total {
    // The address of the screen's member, so that the loops below can create a control and store
    // it in its own member from one row of the table.
    TDBEdit** controle;
    const char* nome;
    const char* rotulo;
    const char* campo;
  };
  Rotulo(this, "lblValorNegociadoTitulo", Panel10, "Valor Negociado");
  for (const Total& t :
       {Total{&txtValorNegociado, "txtValorNegociado", "Valor Negociado (+)", "TOTAL_PRECO_OC"},
        Total{&txtIcmOrigem, "txtIcmOrigem", "ICMS Origem (+)", "ICMS_ORIGEM"},
        Total{&txtBonusQualidade, "txtBonusQualidade", "Bônus Qualidade (+)",
              "VALOR_BONUS_QUALIDADE"},
        Total{&txtBonusFidelidade, "txtBonusFidelidade", "Bônus Fidelidade (+)",
              "VALOR_BONUS_FIDELIDADE"},
        Total{&txtIncentivoPrecoce, "txtIncentivoPrecoce", "Incentivo Precoce (+)",
              "VALOR_INCENTIVO"},
        Total{&txtCustoTotal, "txtCustoTotal", "Custo Total", "CUSTO_TOTAL"}}) {
    Rotulo(this, std::string("lbl") + t.nome, Panel10, t.rotulo);
    *t.controle = TextoDB(this, t.nome, Panel10, acerto, t.campo);
  }
  Rotulo(this, "lblRetencoes", Panel10, "Retenções");
  for (const Total& t :
       {Total{&txtFunrural, "txtFunrural", "Funrural (-)", "VALOR_FUNRURAL"},
        Total{&txtAliquotaFunrural, "txtAliquotaFunrural", "", "ALIQUOTA_FUNRURAL"},
        Total{&txtFundeIndra, "txtFundeIndra", "Fundeinfra (-)", "VALOR_FUNDEINFRA"},
        Total{&txtAliqFundeindra, "txtAliqFundeindra", "", "ALIQUOTA_FUNDEINFRA"},
        Total{&txtFundesa, "txtFundesa", "Fundesa (-)", "VALOR_FUNDESA"}}) {
    if (*t.rotulo) Rotulo(this, std::string("lbl") + t.nome, Panel10, t.rotulo);
    *t.controle = TextoDB(this, t.nome, Panel10, acerto, t.campo);
  }
  Rotulo(this, "lblAcerto", Panel10, "Acerto");
  for (const Total& t :
       {Total{&txtTotalLiquido, "txtTotalLiquido", "Total Líquido", "CUSTO_LIQUIDO"},
        Total{&txtAdiantamento, "txtAdiantamento", "Adiantamento (-)", "VALOR_ADIANTAMENTO"},
        Total{&txtTotalPagar, "txtTotalPagar", "Total Pagar", "VALOR_LIQUIDO_TELA"}}) {
    Rotulo(this, std::string("lbl") + t.nome, Panel10, t.rotulo);
    *t.controle = TextoDB(this, t.nome, Panel10, acerto, t.campo);
  }
  B_CalcularTFSA = Botao(this, "B_CalcularTFSA", Panel10, "Calcular &TFSA");
  // Stays off until FormShow finds an editable settlement with lots.
  B_CalcularTFSA->SetEnabled(false);
  B_CalcularTFSA->OnClick = [this](TObject* s) { B_CalcularTFSAClick(s); };
  btnFundepec = Botao(this, "btnFundepec", Panel10, "Calc. FUNDEPEC");
  // Hidden and disabled together; Ctrl+F12 in FormKeyDown switches both at once.
  btnFundepec->SetVisible(false);
  btnFundepec->SetEnabled(false);
  btnFundepec->OnClick = [this](TObject* s) { btnFundepecClick(s); };
  Label4 = Rotulo(this, "Label4", Panel10, "");
  Label4->SetVisible(false);

  Panel5 = Painel(this, "Panel5", faturamento, alTop);
  GroupBox4 =
      Grupo(this, "GroupBox4", Panel5, "NF de Terceiros (NFe, NF Modelo 1, NFPe) / NFe Própria");
  MontaNotas();
  // Created hidden, and FormShow hides them again each time. They still carry values:
  // HabilitaNotaPessoaJuridica fills them and CopiaNotaPessoaJuridica reads them back into the
  // settlement.
  for (auto [edit, nome] :
       {std::pair{&Edit1, "Edit1"}, std::pair{&Edit2, "Edit2"}, std::pair{&Edit3, "Edit3"}}) {
    *edit = make<TEdit>(this, nome, GroupBox4);
    (*edit)->SetVisible(false);
  }
  NumEdit1 = make<TNumEdit>(this, "NumEdit1", GroupBox4);
  NumEdit1->Decimals = 2;
  NumEdit1->SetVisible(false);
  CheckBox2 = make<TCheckBox>(this, "CheckBox2", GroupBox4);
  CheckBox2->Caption = "Complemento";
  CheckBox2->SetVisible(false);
  // Ticking opens the boxes of the complementary note, unticking clears and locks them.
  CheckBox2->OnClick = [this](TObject*) { HabilitaNotaComplemento(CheckBox2->Checked()); };
  for (auto [edit, nome] :
       {std::pair{&Edit4, "Edit4"}, std::pair{&Edit5, "Edit5"}, std::pair{&Edit6, "Edit6"}}) {
    *edit = make<TEdit>(this, nome, GroupBox4);
    (*edit)->SetVisible(false);
  }
  NumEdit2 = make<TNumEdit>(this, "NumEdit2", GroupBox4);
  NumEdit2->Decimals = 2;
  NumEdit2->SetVisible(false);

  PageControl1 = make<TPageControl>(this, "PageControl1", faturamento);
  TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "Pagamento");
  TabSheet2 = Pagina(this, "TabSheet2", PageControl1, "Adiantamentos");
  TabSheet3 = Pagina(this, "TabSheet3", PageControl1, "Ocorrências");
  TabSheet4 = Pagina(this, "TabSheet4", PageControl1, "Devoluções");
  MontaPagamentos();
  MontaAdiantamentos();
  MontaOcorrencias();
  MontaDevolucoes();
  // Notice shown by FormShow when the operation generates no finance, at the same time as the four
  // pages are disabled.
  pnlDesabilitaFinanceiro = Painel(this, "pnlDesabilitaFinanceiro", faturamento);
  pnlDesabilitaFinanceiro->Caption = "Operação configurada para não gerar Financeiro";
  pnlDesabilitaFinanceiro->SetVisible(false);

  GroupBox5 = Grupo(this, "GroupBox5", faturamento, "Demonstrativo de ICMS");
  struct Icms {
    const char* nome;
    const char* rotulo;
    const char* campo;
  };
  for (const Icms& i :
       {Icms{"cxDBDateEdit2", "Data", "DATA_ICMS"}, Icms{"DBEdit6", "Cidade", "CIDADE_ICMS"},
        Icms{"DBEdit7", "Espécie", "ESPECIE_ICMS"}, Icms{"DBEdit8", "Série", "SERIE_ICMS"}}) {
    Rotulo(this, std::string("lbl") + i.nome, GroupBox5, i.rotulo);
    TDBEdit* e = CampoDB(this, i.nome, GroupBox5, acerto, i.campo);
    // Entering one of these fields marks the settlement "D". That also replaces a "NFP" mark, and
    // DBEdit2Exit then no longer adds a lot by itself to a settlement in edit.
    e->OnEnter = [](TObject*) { F_FaturamentoDetalhe->situacao_acerto = "D"; };
  }
  Rotulo(this, "lblDocumentos", GroupBox5, "Documentos");
  make<TDBMemo>(this, "DBMemo1", GroupBox5)->bind(acerto, "DOCUMENTO_ICMS");

  PageControl2 = make<TPageControl>(this, "PageControl2", this);
  TabSheet6 = Pagina(this, "TabSheet6", PageControl2, "Documentos Referenciados");
  TabSheet5 = Pagina(this, "TabSheet5", PageControl2, "Lotes Abatidos");
  MontaNotasProdutor();
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", TabSheet5);
  DBGrid1->SetDataSource(DS_LotesAbatidos);
  DBGrid1->ReadOnly = true;
  for (auto [campo, titulo] :
       {std::pair{"NUMERO_LOTE", "Lote"}, std::pair{"DATA_ABATE", "Data Abate"},
        std::pair{"ESPECIE", "Espécie(s)"}, std::pair{"QUANTIDADE", "Quantidade"}})
    DBGrid1->AddColumn(campo)->Title.Caption = titulo;
  SpeedButton4 = Botao(this, "SpeedButton4", TabSheet5, "", "Inclui Lote");
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton6 = Botao(this, "SpeedButton6", TabSheet5, "", "Exclui Lote");
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  // The menu goes through the button, so both ways of adding a lot run the same handler.
  Adiciona2 = ItemMenu(this, PopupMenu2, "Adiciona2", "&Adiciona Lote", "",
                       [this](TObject*) { SpeedButton4->Click(); });
  Exclui2 = ItemMenu(this, PopupMenu2, "Exclui2", "&Exclui Lote", "",
                     [this](TObject*) { SpeedButton6->Click(); });

  B_Novo->SetVisible(false);
  B_Grava->SetVisible(false);
  // The key given here is a default; FormShow replaces it when the company's parameters name a
  // valid one.
  Atalhos1 = ItemMenu(this, PopupMenu1, "Atalhos1", "Atalhos", "Shift+Ctrl+F12",
                      [this](TObject* s) { Atalhos1Click(s); });
  Atalhos1->Visible = false;
  OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
}

void TF_ItemFaturamentoDetalhe::ConsultaRegistro(TQuery* Query) {
  TCF_ItemFaturamentoDetalhe::ConsultaRegistro(Query);
}

// Closed and opened again so that the lots come fresh from the database for the current
// settlement. Opening also runs Q_LotesAbatidosAfterOpen, so each call updates the header's fields
// as well.
void TF_ItemFaturamentoDetalhe::AtivaQuery() {
  Q_LotesAbatidos->Close();
  Q_LotesAbatidos->ParamByName("ID_ACERTO")
      .SetValue(F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
  Q_LotesAbatidos->Open();
}

void TF_ItemFaturamentoDetalhe::habilitaTxtTotais() {
  // Active is tested first: with the dataset closed there are no lots to speak of, and the totals
  // stay hidden.
  const bool lotes = Q_LotesAbatidos->Active() && !Q_LotesAbatidos->IsEmpty();
  for (TDBEdit* t :
       {txtValorNegociado, txtIcmOrigem, txtBonusQualidade, txtBonusFidelidade, txtIncentivoPrecoce,
        txtCustoTotal, txtFunrural, txtAliquotaFunrural, txtFundeIndra, txtAliqFundeindra,
        txtFundesa, txtTotalLiquido, txtAdiantamento, txtTotalPagar})
    t->SetVisible(lotes);
}

// Turning it off wipes what was typed. Turning it on opens the boxes only while the settlement has
// no complementary note; once it has one, they are left as they are so that a generated note is
// not overwritten.
void TF_ItemFaturamentoDetalhe::HabilitaNotaComplemento(bool Habilita) {
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  if (!Habilita) {
    for (TEdit* e : {Edit4, Edit5, Edit6}) {
      e->SetEnabled(false);
      e->Clear();
      e->Color = clMenu;
    }
  } else if (!(NumeroCampo(acerto, "SEQUENCIAL_NOTA_COMPLEMENTO") > 0)) {
    for (TEdit* e : {Edit4, Edit5, Edit6}) {
      e->SetEnabled(true);
      e->Color = clWindow;
    }
  }
}

// Leaves the note boxes in one of three states: locked and showing the generated note, open for
// typing while there is none, or cleared and locked when Habilita is false.
void TF_ItemFaturamentoDetalhe::HabilitaNotaPessoaJuridica(bool Habilita) {
  // The complement always starts closed; what belongs to it is filled in again below or opened by
  // ticking CheckBox2.
  HabilitaNotaComplemento(false);
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  if (Habilita) {
    if (!acerto->IsEmpty() && NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 1 &&
        NumeroCampo(acerto, "SEQUENCIAL_NOTA_ENTRADA") > 0) {
      for (TEdit* e : {Edit1, Edit2, Edit3}) {
        e->SetEnabled(false);
        e->Color = clBtnFace;
      }
      Edit1->SetText(acerto->FieldByName("NOTA_ENTRADA")->AsString());
      Edit2->SetText(acerto->FieldByName("ESPECIE_NOTA_ENTRADA")->AsString());
      Edit3->SetText(acerto->FieldByName("SERIE_NOTA_ENTRADA")->AsString());
      // The total covers the settlement's notes together, while the three boxes above show the one
      // note named in its record.
      NumEdit1->SetValue(
          F_FaturamentoDetalhe->TotalNotasPessoaJuridica(NumeroCampo(acerto, "ID_ACERTO")));
      if (NumeroCampo(acerto, "SEQUENCIAL_NOTA_COMPLEMENTO") > 0) {
        CheckBox2->SetChecked(true);
        Edit4->SetText(acerto->FieldByName("NOTA_ENTRADA_COMPLEMENTO")->AsString());
        Edit5->SetText(acerto->FieldByName("ESPECIE_NOTA_COMPLEMENTO")->AsString());
        Edit6->SetText(acerto->FieldByName("SERIE_NOTA_COMPLEMENTO")->AsString());
        NumEdit2->SetValue(NumeroCampo(acerto, "VALOR_TOTAL_NOTA_COMPLEMENTO"));
      }
    } else {
      for (TWinControl* e :
           std::initializer_list<TWinControl*>{Edit1, Edit2, Edit3, CheckBox2, NumEdit1}) {
        e->SetEnabled(true);
        e->Color = clWindow;
      }
      // The complement's value stays locked even when the other boxes open.
      NumEdit2->SetEnabled(false);
    }
    return;
  }
  for (TEdit* e : {Edit1, Edit2, Edit3}) {
    e->SetEnabled(false);
    e->Clear();
    e->Color = clMenu;
  }
  CheckBox2->SetChecked(false);
  CheckBox2->SetEnabled(false);
  NumEdit1->SetEnabled(false);
  NumEdit2->SetEnabled(false);
  NumEdit1->SetValue(0);
  NumEdit2->SetValue(0);
}

// Carries the note boxes into the settlement's fields. Blank text and zero values are skipped, so
// an untouched box keeps what the record had; for the same reason, emptying a box does not clear
// its field. The settlement must already be in edit or insert, as this method does not put it
// there.
void TF_ItemFaturamentoDetalhe::CopiaNotaPessoaJuridica() {
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  auto copia = [&](const std::string& texto, const char* campo) {
    if (!Trim(texto).empty()) acerto->FieldByName(campo)->SetValue(Variant(Trim(texto)));
  };
  copia(Edit1->Text(), "NOTA_ENTRADA");
  copia(Edit2->Text(), "ESPECIE_NOTA_ENTRADA");
  copia(Edit3->Text(), "SERIE_NOTA_ENTRADA");
  if (NumEdit1->Value() != 0)
    acerto->FieldByName("VALOR_TOTAL_NOTA_ENTRADA")->SetValue(Variant(NumEdit1->Value()));
  if (NumEdit2->Value() != 0)
    acerto->FieldByName("VALOR_TOTAL_NOTA_COMPLEMENTO")->SetValue(Variant(NumEdit2->Value()));
  // The complement's texts count only with the box ticked, while its value above is copied
  // whenever it is not zero.
  if (CheckBox2->Checked()) {
    copia(Edit4->Text(), "NOTA_ENTRADA_COMPLEMENTO");
    copia(Edit5->Text(), "ESPECIE_NOTA_COMPLEMENTO");
    copia(Edit6->Text(), "SERIE_NOTA_COMPLEMENTO");
  }
}

// Prepares the screen for the current settlement: parameters, datasets, what may be edited, the
// starting totals and, for a new one, the seller, farm and lot when there is only one candidate.
// Order matters: the farm count needs the seller's id, and the layout at the end depends on what
// was loaded before it.
void TF_ItemFaturamentoDetalhe::FormShow(TObject* Sender) {
  TCF_ItemFaturamentoDetalhe::FormShow(Sender);
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  TQuery* parametros = detalhe->Q_Parametros;
  const Variant empresa = detalhe->Empresa();
  const Variant ordem = detalhe->OrdemCompra();
  // Set to its real value only near the end. FormClose reads it, so a showing that stops halfway
  // is not taken as a settlement that lost its lots.
  vPossuiLotes = false;

  Q_DevolucaoFinanceiraDefault->Close();
  Q_DevolucaoFinanceiraDefault->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  // A settlement with no choice yet is looked up with the code "SD".
  Q_DevolucaoFinanceiraDefault->ParamByName("CODIGO").SetValue(
      acerto->FieldByName("DEVOLUCAO_FINANCEIRA")->IsNull()
          ? Variant("SD")
          : acerto->FieldByName("DEVOLUCAO_FINANCEIRA")->AsVariant());
  Q_DevolucaoFinanceiraDefault->Open();
  const double pj = NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA");
  // Shown for every settlement with ACERTO_PESSOA_JURIDICA = 1; with 0, only when the company adds
  // returns to the entry note.
  pnlDevolucaoFinanceira->SetVisible(
      pj == 1 || (pj == 0 && NumeroCampo(parametros, "SOMA_DEVOLUCAO_NOTA_ENTRADA") == 1));

  if (NumeroCampo(parametros, "TFSA_UTILIZA") != 1) {
    B_CalcularTFSA->SetVisible(false);
  } else {
    B_CalcularTFSA->SetVisible(true);
    Q_NotaEntrada->Close();
    Q_NotaEntrada->ParamByName("sequencial_nota_entrada")
        .SetValue(acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant());
    Q_NotaEntrada->Open();
    // With no note yet the discount counts as 0, so the button offers to calculate. A note with
    // 35.20 already discounted makes the same button offer to undo it.
    const double tfsa = Q_NotaEntrada->IsEmpty() ? 0 : NumeroCampo(Q_NotaEntrada, "desconto_tfsa");
    B_CalcularTFSA->Caption = tfsa <= 0 ? "Calcular &TFSA" : "Desfazer &TFSA";
  }

  Q_ContaLotesAbatidos->Close();
  Q_ContaLotesAbatidos->ParamByName("ID_ACERTO")
      .SetValue(acerto->FieldByName("ID_ACERTO")->AsVariant());
  Q_ContaLotesAbatidos->Open();
  detalhe->conta_lotes = NumeroCampo(Q_ContaLotesAbatidos, "quantidade");
  // Cleared at each showing so that a justification given for an earlier settlement does not let
  // this one close.
  gravouJustificativa = false;
  const std::string funcao =
      F_FaturamentoEntrada->Q_Parametros->IsEmpty()
          ? std::string()
          : F_FaturamentoEntrada->Q_Parametros->FieldByName("FUNCAO")->AsString();
  // The company's key, or the design one when it names none.
  const TShortCut atalho = TextToShortCut(Trim(funcao));
  Atalhos1->ShortCut = atalho != scNone ? atalho : TextToShortCut("Shift+Ctrl+F12");

  AbreNotas();
  Q_NotaFiscalProdutor->Close();
  Q_NotaFiscalProdutor->ParamByName("id_acerto")
      .SetValue(acerto->FieldByName("ID_ACERTO")->AsVariant());
  Q_NotaFiscalProdutor->Open();
  AbreAdiantamentosNota();
  Q_Devolucao->Close();
  Q_Devolucao->ParamByName("ID_ACERTO").SetValue(acerto->FieldByName("ID_ACERTO")->AsVariant());
  Q_Devolucao->Open();
  AtivaQuery();

  TabSheet6->TabVisible = pj == 0;
  // The page's own visibility is set along with its tab because DBEdit2Exit reads it to know
  // whether producer notes are required.
  TabSheet6->SetVisible(pj == 0);
  const bool comLotes = !Q_LotesAbatidos->IsEmpty();
  // With no lots the buttons wait for a farm: DBEdit2Exit turns them on.
  SpeedButton4->SetEnabled(comLotes);
  SpeedButton6->SetEnabled(comLotes);

  // Editable when it is not closed, or is being inserted, and in both cases its SITUACAO is not
  // "C". With ENCERRADO = 0 and SITUACAO = "C" the editing stays off.
  if (NumeroCampo(acerto, "ENCERRADO") != 1 || acerto->State() == dsInsert) {
    if (acerto->FieldByName("SITUACAO")->AsString() != "C") {
      habilitaEdicao(true);
      B_CalcularTFSA->SetEnabled(comLotes);
    } else {
      habilitaEdicao(false);
    }
  } else {
    habilitaEdicao(false);
  }

  PageControl1->SetActivePage(TabSheet1);
  // The shortcuts screen may not have been created, hence the test.
  if (F_FaturamentoEntradaAtalhos) F_FaturamentoEntradaAtalhos->Habilita(false, false, true, true);
  HabilitaNotaPessoaJuridica(detalhe->CheckBox1->Checked());
  Label4->Caption = FormatFloat("0.00##", detalhe->BuscaAliquotaFunrural());

  if (acerto->State() == dsInsert) {
    // A new settlement starts from zero; otherwise amounts from an earlier calculation would enter
    // its first one.
    valor_bruto = despesas_acessorias = subtotal = subtotal_nota = desconto = aliquota_funrural = 0;
    adiantamento = total_liquido = bonus_fidelidade = bonus_qualidade = 0;
    perc_bonus_fidelidade = perc_bonus_qualidade = 0;
    detalhe->exclusao = 0;
  } else {
    // An existing settlement takes its working values from what was stored, with no recalculation.
    // The subtotal for the note leaves out the origin ICMS: 10,000.00 gross with 700.00 of ICMS
    // gives 9,300.00.
    subtotal = NumeroCampo(acerto, "VALOR_BRUTO");
    subtotal_nota = NumeroCampo(acerto, "VALOR_BRUTO") - NumeroCampo(acerto, "ICMS_ORIGEM");
    aliquota_funrural = NumeroCampo(acerto, "ALIQUOTA_FUNRURAL");
    desconto = NumeroCampo(acerto, "VALOR_FUNRURAL");
    total_liquido = NumeroCampo(acerto, "VALOR_LIQUIDO");
  }

  Q_TipoEntidade->Close();
  Q_TipoEntidade->ParamByName("CODIGO_TIPO_ENTIDADE").SetValue(Variant(5));
  Q_TipoEntidade->Open();
  AtivaQuery();
  AbreFormaPagamento();
  AbreOcorrencias();
  Q_Adiantamentos->Close();
  Q_Adiantamentos->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
  Q_Adiantamentos->Open();
  Q_TempAdiantamentoNotaEntrada->Close();
  Q_TempAdiantamentoNotaEntrada->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
  Q_TempAdiantamentoNotaEntrada->Open();
  // Taken from the row the query opens on, with 0 when this session has chosen no advance.
  deduz_adiantamento = Q_TempAdiantamentoNotaEntrada->IsEmpty()
                           ? 0
                           : NumeroCampo(Q_TempAdiantamentoNotaEntrada, "deduz_acerto");

  if (acerto->State() == dsInsert) {
    Q_ContaEntidade->Close();
    Q_ContaEntidade->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
    // Id 0 stands in when the type is not registered, so that the query opens with a value and
    // simply finds nobody.
    Q_ContaEntidade->ParamByName("ID_TIPO_ENTIDADE")
        .SetValue(Q_TipoEntidade->IsEmpty()
                      ? Variant(0)
                      : Q_TipoEntidade->FieldByName("Proprietario")->AsVariant());
    Q_ContaEntidade->Open();
    // Filled in only when the order has exactly one seller; with two or more the user has to
    // choose. DBEdit1Exit is called by hand because setting the field from code does not leave the
    // control.
    if (!Q_ContaEntidade->IsEmpty() && NumeroCampo(Q_ContaEntidade, "qtde") == 1) {
      acerto->FieldByName("CODIGO_ENTIDADE")
          ->SetValue(Q_ContaEntidade->FieldByName("codigo_entidade")->AsVariant());
      DBEdit1Exit(DBEdit1);
    }
    // Has to come after the seller's code may have been filled in and before the farm count, which
    // filters by the ID_ENTIDADE read here.
    Q_Entidade->Close();
    Q_Entidade->ParamByName("CODIGO_ENTIDADE")
        .SetValue(acerto->FieldByName("CODIGO_ENTIDADE")->AsVariant());
    Q_Entidade->Open();
    Q_ContaPropriedade->Close();
    Q_ContaPropriedade->ParamByName("ID_ENTIDADE")
        .SetValue(Q_Entidade->IsEmpty() ? Variant(0)
                                        : Q_Entidade->FieldByName("ID_ENTIDADE")->AsVariant());
    Q_ContaPropriedade->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
    Q_ContaPropriedade->Open();
    if (!Q_ContaPropriedade->IsEmpty() && NumeroCampo(Q_ContaPropriedade, "qtde") == 1) {
      acerto->FieldByName("ID_PROPRIEDADE_RURAL")
          ->SetValue(Q_ContaPropriedade->FieldByName("id_propriedade_rural")->AsVariant());
      // DBEdit2Exit links the producer notes only when the seller has several farms in the order,
      // so the single farm's notes are linked here, before that call.
      if (NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 0)
        VinculaNotaFiscalProdutor(NumeroCampo(acerto, "ID_PROPRIEDADE_RURAL"), 0,
                                  NumeroCampo(acerto, "ID_ACERTO"), ValorOuZero(ordem));
      PageControl2->SetActivePage(TabSheet5);
      // Brings the farm's name and state and may go on to add the order's only available lot.
      DBEdit2Exit(DBEdit2);
    }
  }
  // In edit the seller is already known, but its id is still needed: DBEdit2Exit counts the farms
  // by it.
  if (acerto->State() == dsEdit) {
    Q_Entidade->Close();
    Q_Entidade->ParamByName("CODIGO_ENTIDADE")
        .SetValue(acerto->FieldByName("CODIGO_ENTIDADE")->AsVariant());
    Q_Entidade->Open();
  }
  Q_Estado->Close();
  Q_Estado->ParamByName("ID_PROPRIEDADE_RURAL")
      .SetValue(acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
  Q_Estado->Open();
  if (acerto->State() == dsEdit) {
    // The calculations use the shared values of F_FaturamentoDetalhe, which start from the stored
    // expenses and advance when the settlement is in edit.
    detalhe->desconto_pf = NumeroCampo(acerto, "VALOR_DESPESAS");
    detalhe->adiantamento = NumeroCampo(acerto, "VALOR_ADIANTAMENTO");
  }
  // By now the seller and farm may have been filled in, which the first reading further up could
  // not take into account.
  Label4->Caption = FormatFloat("0.00##", detalhe->BuscaAliquotaFunrural());

  for (TControl* c : std::initializer_list<TControl*>{CheckBox2, Edit1, Edit2, Edit3, Edit4, Edit5,
                                                      Edit6, NumEdit1, NumEdit2})
    c->SetVisible(false);
  // The two layouts keep the bottom edge of the pages in place: 220 + 131 and 104 + 247 both give
  // 351. Changing one number means changing its pair.
  if (NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") != 0) {
    Panel5->SetVisible(true);
    PageControl1->Top = 220;
    PageControl1->Height = 131;
  } else {
    Panel5->SetVisible(false);
    PageControl1->Top = 104;
    PageControl1->Height = 247;
  }
  // Remembers that the settlement had lots when shown, for FormClose to tell one that lost them
  // from one that never had any.
  vPossuiLotes = !Q_LotesAbatidos->IsEmpty();

  {
    auto q = AbreQuery(kSqlGeraFinanceiro,
                       {{"codigo_empresa", empresa},
                        {"sequencial_categoria_entrada", Variant(detalhe->CategoriaEntrada())}});
    // No row means that finance is generated, so an operation that was never configured keeps its
    // pages enabled.
    vGeraFinanceiro = q->IsEmpty() ? 1 : static_cast<int>(NumeroCampo(q.get(), "gera_financeiro"));
  }
  pnlDesabilitaFinanceiro->SetVisible(vGeraFinanceiro != 1);
  for (TTabSheet* t : {TabSheet1, TabSheet2, TabSheet3, TabSheet4})
    t->SetEnabled(vGeraFinanceiro == 1);
  // When the TFSA button is hidden, the FUNDEPEC one takes its place and leaves no gap.
  if (!B_CalcularTFSA->Visible()) btnFundepec->Top = B_CalcularTFSA->Top;
  // Left to the end, since the steps above may have changed the lots.
  habilitaTxtTotais();
}

// Shows the name for the code typed or chosen. An empty code returns early and leaves the name as
// it was. It writes to the settlement, which therefore has to be in edit or insert.
void TF_ItemFaturamentoDetalhe::DBEdit1Exit(TObject*) {
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  const double codigo = NumeroCampo(acerto, "CODIGO_ENTIDADE");
  if (codigo == 0) return;
  acerto->FieldByName("PROPRIETARIO")
      ->SetValue(BuscaValorCampo("VORTA_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", Variant(codigo)));
}

// Reached by leaving the field, from the farm search and from FormShow. It brings the farm's name
// and state, links the producer notes and, for a settlement still being set up, adds the lot when
// there is just one to add.
void TF_ItemFaturamentoDetalhe::DBEdit2Exit(TObject*) {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  const double propriedade = NumeroCampo(acerto, "ID_PROPRIEDADE_RURAL");
  if (propriedade == 0) return;
  acerto->FieldByName("DESCRICAO")
      ->SetValue(BuscaValorCampo("VORTA_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL",
                                 Variant(propriedade)));
  SpeedButton4->SetEnabled(true);
  SpeedButton6->SetEnabled(true);
  Q_ContaPropriedade->Close();
  // Relies on Q_Entidade being open for the current seller; when it has no row, id 0 makes the
  // count come out empty.
  Q_ContaPropriedade->ParamByName("ID_ENTIDADE")
      .SetValue(Q_Entidade->IsEmpty() ? Variant(0)
                                      : Q_Entidade->FieldByName("ID_ENTIDADE")->AsVariant());
  Q_ContaPropriedade->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(detalhe->OrdemCompra());
  Q_ContaPropriedade->Open();
  // Only for several farms: the single-farm case was already linked by FormShow. Settlements with
  // ACERTO_PESSOA_JURIDICA = 1 have no producer notes linked here.
  if (!Q_ContaPropriedade->IsEmpty() && NumeroCampo(Q_ContaPropriedade, "qtde") > 1 &&
      NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 0)
    VinculaNotaFiscalProdutor(propriedade, 0, NumeroCampo(acerto, "ID_ACERTO"),
                              ValorOuZero(detalhe->OrdemCompra()));
  Q_Estado->Close();
  Q_Estado->ParamByName("ID_PROPRIEDADE_RURAL").SetValue(Variant(propriedade));
  Q_Estado->Open();
  // From here on only a settlement being inserted, or one in edit marked "NFP", goes further. In
  // any other, leaving the farm field must not add a lot.
  if (acerto->State() != dsInsert &&
      !(acerto->State() == dsEdit && detalhe->situacao_acerto == "NFP"))
    return;
  Q_ContaLotes->Close();
  Q_ContaLotes->ParamByName("ID_PROPRIEDADE_RURAL").SetValue(Variant(propriedade));
  Q_ContaLotes->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(detalhe->OrdemCompra());
  Q_ContaLotes->Open();
  // Producer notes are required only where their page is shown; with the page hidden the condition
  // holds by itself.
  const bool notas = !TabSheet6->Visible() || !Q_NotaFiscalProdutor->IsEmpty();
  // One candidate lot is added without asking. With two or more the user picks one through the
  // button, and with none there is nothing to add.
  if (!Q_ContaLotes->IsEmpty() && NumeroCampo(Q_ContaLotes, "QTDE") == 1 &&
      !detalhe->CheckBox1->Checked() && notas)
    SpeedButton4->Click();
}

void TF_ItemFaturamentoDetalhe::SpeedButton12Click(TObject*) {
  DBEdit1->SetFocus();
  const Variant escolhido = F_PesquisaGlobal5->Open(
      kSqlPesquisaPecuarista, 1, "", pgWordSearch, 3, 2,
      {{"ID_TIPO_ENTIDADE", Q_TipoEntidade->IsEmpty()
                                ? Variant(0)
                                : Q_TipoEntidade->FieldByName("Proprietario")->AsVariant()},
       {"ID_ORDEM_COMPRA_GADO", F_FaturamentoDetalhe->OrdemCompra()}});
  // A search closed without a choice leaves the current seller untouched.
  if (escolhido.IsNull()) return;
  F_FaturamentoDetalhe->Q_Acerto->FieldByName("CODIGO_ENTIDADE")->SetValue(escolhido);
  DBEdit1Exit(DBEdit1);
}

void TF_ItemFaturamentoDetalhe::SpeedButton9Click(TObject*) {
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  // Read again so that the search is limited to the farms of the seller now in the field.
  Q_Entidade->Close();
  Q_Entidade->ParamByName("CODIGO_ENTIDADE")
      .SetValue(acerto->FieldByName("CODIGO_ENTIDADE")->AsVariant());
  Q_Entidade->Open();
  DBEdit2->SetFocus();
  const Variant escolhido = F_PesquisaGlobal5->Open(
      kSqlPesquisaPropriedade, 1, "", pgWordSearch, 1, 2,
      {{"ID_ENTIDADE",
        Q_Entidade->IsEmpty() ? Variant(0) : Q_Entidade->FieldByName("ID_ENTIDADE")->AsVariant()},
       {"ID_ORDEM_COMPRA_GADO", F_FaturamentoDetalhe->OrdemCompra()}});
  if (escolhido.IsNull()) return;
  acerto->FieldByName("ID_PROPRIEDADE_RURAL")->SetValue(escolhido);
  // Called by hand because the value was set from code, so the name, the links and the lot follow
  // as if the farm had been typed.
  DBEdit2Exit(DBEdit2);
}

// The exception comes before the inherited exit, so the screen stays open until the payment forms
// match the purchase order. With no payment forms entered there is nothing to compare.
void TF_ItemFaturamentoDetalhe::B_SairClick(TObject* Sender) {
  if (Q_FormaPagamento->Active() && !Q_FormaPagamento->IsEmpty() && FormaPagamentoDivergente())
    throw Exception(
        "Atenção! A(s) Forma(s) de Pagamento divergem da negociada na Ordem de Compra.");
  TCF_ItemFaturamentoDetalhe::B_SairClick(Sender);
}

// First checks the note against the settlement for ACERTO_PESSOA_JURIDICA = 1, then the titles to
// pay, then the advances still open. When it refuses because of the first or the last, it puts the
// settlement back in edit so that the user can correct it.
void TF_ItemFaturamentoDetalhe::FormCloseQuery(TObject*, bool& CanClose) {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  // A settlement that could not be read back holds nothing to check.
  if (!acerto->Active()) return;
  const double id = NumeroCampo(acerto, "ID_ACERTO");
  if (NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 1) {
    const double N = detalhe->TotalNotasPessoaJuridica(id);
    const double B = NumeroCampo(acerto, "VALOR_BRUTO");
    // Compared only when the settlement is worth less than the notes, which is when a return has
    // to explain the difference; a gross value of 0 means nothing has been calculated yet.
    if (B < N && B > 0) {
      const double R = detalhe->ValorDevolucaoAcerto(id);
      const double F = ValorFunruralNotas(id);
      // What the notes keep after the return must equal the gross value plus the funrural. With N
      // = 10,000, R = 850, B = 9,000 and F = 150 both sides give 9,150 and it passes; with R = 800
      // the left side is 9,200 and the message shows 50.00. Rounding both sides to cents keeps
      // tiny floating-point remainders from counting as a difference.
      if (Redonda(2, N - R) != Redonda(2, B + F)) {
        auto v = [](double x) { return FormatFloat("#,##0.00", x); };
        Application().MessageBox(
            "Atenção!\rValor da Devolução Divergente!\r\rValor NF Pessoa Jurídica(+): " + v(N) +
                "\rValor Bruto do Acerto(-):" + v(B + F) + "\rValor Devolvido(-): " + v(R) +
                "\rValor Divergente:" + v(N - R - B - F) +
                "\r\rPor favor ajuste o valor da Devolução.",
            "Atenção", MB_OK | MB_ICONWARNING);
        CanClose = false;
        if (!acerto->Editing()) acerto->Edit();
        return;
      }
    }
  }
  CanClose = detalhe->ValidaValorTitulosPagar(true, id);
  TDataSet* oc = F_FaturamentoEntrada->MainTable;
  Q_VerificaAdiantamento->Close();
  Q_VerificaAdiantamento->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(detalhe->OrdemCompra());
  Q_VerificaAdiantamento->ParamByName("codigo_fornecedor")
      .SetValue(acerto->FieldByName("CODIGO_FORNECEDOR")->AsVariant());
  Q_VerificaAdiantamento->ParamByName("codigo_empresa")
      .SetValue(oc->FieldByName("Empresa")->AsVariant());
  Q_VerificaAdiantamento->ParamByName("data_entrada_nota")
      .SetValue(acerto->FieldByName("DATA_ENTRADA")->AsVariant());
  Q_VerificaAdiantamento->Open();
  // Asked only while the settlement is open and still has something to pay, as an advance could
  // then still be deducted from it.
  if (!Q_VerificaAdiantamento->IsEmpty() && NumeroCampo(acerto, "VALOR_LIQUIDO") > 0 &&
      NumeroCampo(acerto, "ENCERRADO") == 0) {
    if (Application().MessageBox(
            "Atenção!\r\nExistem adiantamentos pendentes que não foram incluídos no acerto. Deseja continuar?",
            "Atenção!", MB_YESNO | MB_ICONWARNING) == IDYES) {
      auto* justificativa = make<TF_ItemFaturamentoDetalheJustificativaAdiantamento>(
          this, "F_ItemFaturamentoDetalheJustificativaAdiantamento");
      ScopeExit libera([justificativa] { justificativa->Free(); });
      justificativa->ShowModal();
      // Answering yes is not enough: the screen closes only if the justification was recorded in
      // the dialog.
      CanClose = gravouJustificativa;
    } else {
      CanClose = false;
      if (!acerto->Editing()) acerto->Edit();
    }
  }
}

// Clears the shared advance values so that they do not reach the next settlement, saves rows still
// being edited and deals with a settlement left without lots.
void TF_ItemFaturamentoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TCF_ItemFaturamentoDetalhe::FormClose(Sender, Action);
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  detalhe->adiantamento = 0;
  detalhe->adiantamento_compra = 0;
  // A row still in edit in either grid would be lost with the screen, so it is posted first.
  if (Q_OcorrenciaAcerto->Editing()) Q_OcorrenciaAcerto->Post();
  if (Q_Devolucao->Editing()) Q_Devolucao->Post();
  // Only a settlement that had lots when shown is handled here; the lots are read again to see
  // whether they are still there.
  if (vPossuiLotes) {
    AtivaQuery();
    if (Q_LotesAbatidos->IsEmpty()) {
      // The pending edit is dropped before the button of F_FaturamentoDetalhe acts on the same
      // record.
      if (detalhe->Q_Acerto->Editing()) detalhe->Q_Acerto->Cancel();
      detalhe->SpeedButton6->Click();
    }
  }
}

void TF_ItemFaturamentoDetalhe::Atalhos1Click(TObject*) {
  // Declared before the supervisor's check, so the settlement is reloaded even when access is
  // refused or the shortcuts screen raises an error.
  ScopeExit recarrega([] { F_FaturamentoDetalhe->AtivaQueryAcerto(); });
  if (!ConfirmaSupervisorAcerto(this, "LIBERAR_ACERTO", "Atalhos do Faturamento de Entrada"))
    return;
  F_FaturamentoEntradaAtalhos->Habilita(false, false, true, true);
  F_FaturamentoEntradaAtalhos->ShowModal();
}

// The seller, his farm and the date stay open to change until the
// settlement has a lot or its note.
void TF_ItemFaturamentoDetalhe::Q_LotesAbatidosAfterOpen(TDataSet& ds) {
  ds.FieldByName("QUANTIDADE")->DisplayFormat = "##,###";
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  // Both conditions must hold, since lots and note were chosen for this seller and farm: changing
  // either afterwards would leave them tied to the wrong one.
  const bool livre = ds.IsEmpty() && !(NumeroCampo(acerto, "SEQUENCIAL_NOTA_ENTRADA") > 0);
  for (TControl* c :
       std::initializer_list<TControl*>{DBEditData, DBEdit1, DBEdit2, SpeedButton12, SpeedButton9})
    c->SetEnabled(livre);
}

void TF_ItemFaturamentoDetalhe::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TCF_ItemFaturamentoDetalhe::FormKeyDown(Sender, Key, Shift);
  // The comparison wants Ctrl alone, so Shift+Ctrl+F12, the default key of Atalhos1, does not
  // toggle the button.
  if (Shift == ssCtrl && Key == VK_F12) {
    const bool visivel = btnFundepec->Visible();
    btnFundepec->SetVisible(!visivel);
    btnFundepec->SetEnabled(!visivel);
  }
}

}  // namespace vorta
