/*
 * Builds and prints the financial documents of a settlement: the promissory note, the rural
 * promissory note in two models and the receipt, with two copies on each note or receipt page. The
 * base class TCF_RFaturamentoEntrada holds the common queries, the issuer lookup and the plain
 * note, and TF_RFaturamentoEntrada adds the other layouts. Layouts are built once, in the
 * constructors, and their callbacks read the open queries when a page is made. FormShow loads the
 * parameters, the logo and the payment count; Imprime then reopens the payment forms, picks a
 * layout by radio button and prints or previews it. FormShow must therefore run before Imprime.
 */
#include "livestock/settlement/U_RFaturamentoEntrada.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasDatas.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Preview.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_RFaturamentoEntrada* F_RFaturamentoEntrada = nullptr;

namespace {

// Opened by FormShow for the settlement's company and left open, because GrupoIcmsConfigurado and
// Imprime read it again at each print.
const char* const kSqlParametrosRFaturamentoEntrada = R"sql(
SELECT /*PRG# 3321*/ SEQUENCIAL_GRUPO_ICMS, NATUREZA_TRANSF_FORA_UF, MODELO_NPR, OBSERVACAO_NPR
  FROM VORTA_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Starting from DUAL with left joins gives a row even when the company has no parameters in either
// table. NVL then turns each missing setting into 0, which FormShow takes as model off and NFe not
// in use.
const char* const kSqlModeloNPR = R"sql(
SELECT /*PRG# 3321*/ NVL(P.MODELO_NPR, 0) MODELO_NPR, NVL(V.UTILIZA_NFE, 0) UTILIZA_NFE,
       NVL(V.IDENTIFICACAO_AMBIENTE_NFE, 0) IDENTIFICACAO_AMBIENTE_NFE
  FROM DUAL
  LEFT JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA
  LEFT JOIN VORTA_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// One document per payment form of the settlement that has a payable
// title, on the note it pays; the newest first. The contract of the rural
// promissory note adds the settlement's notes, its instalments and the heads
// in words.
const char* const kSqlAcertoFormaPagamento = R"sql(
SELECT /*PRG# 3321*/ X.*,
       (SELECT LISTAGG(NE.NOTA_ENTRADA || ' emitida em: ' || TO_CHAR(NE.DATA_EMISSAO, 'DD/MM/YYYY'), ', ')
               WITHIN GROUP (ORDER BY NE.NOTA_ENTRADA)
          FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN2
          JOIN VORTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = AN2.SEQUENCIAL_NOTA_ENTRADA
         WHERE AN2.ID_ACERTO = X.ID_ACERTO) NOTA_ENTRADA_CONTRATO,
       (SELECT LISTAGG(TO_CHAR(TP.DATA_VENCIMENTO, 'DD/MON/YYYY') || ' - ' || 'R$ ' || TO_CHAR(TP.VALOR, 'FM999G999G990D00'), ' / ')
               WITHIN GROUP (ORDER BY TP.DATA_VENCIMENTO)
          FROM VORTA_PEC.ACERTO AC
          JOIN VORTA_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_NOTA_ENTRADA = AC.SEQUENCIAL_NOTA_ENTRADA
         WHERE AC.ID_ACERTO = X.ID_ACERTO) VENCIMENTO_CONTRATO,
       TRIM(REPLACE(REPLACE(LOWER(VORTA.EXTENSO(X.CABECAS)), 'reais', ''), 'real', '')) CABECAS_EXTENSO,
       X.CABECAS || ' (' || TRIM(REPLACE(REPLACE(LOWER(VORTA.EXTENSO(X.CABECAS)), 'reais', ''), 'real', '')) || ') ' CABECAS_EXTENSO_NPR
  FROM (
SELECT F.ID_ACERTO_FORMA_PAGAMENTO, F.ID_ACERTO, TO_CHAR(F.DATA, 'DD/MM/YYYY') DATA,
       TO_NUMBER(TO_CHAR(F.DATA, 'DD')) "Dia", F.VALOR,
       SUM(F.VALOR) OVER (ORDER BY F.ID_ACERTO_FORMA_PAGAMENTO DESC ROWS UNBOUNDED PRECEDING) ACUMULADO, F.SEQUENCIAL_TITULO_PAGAR, E.NOME, PR.INSCRICAO_PRODUTOR RG_INSCRICAO,
       CI.UF, CI.DESCRICAO CIDADE, PR.DESCRICAO ENDERECO,
       CASE WHEN :PAIS = 5860 THEN E.CPF_CNPJ
            WHEN PR.CNPJ_PROPRIEDADE IS NOT NULL THEN PR.CNPJ_PROPRIEDADE
            WHEN LENGTH(VORTA.SO_NUMERO(E.CPF_CNPJ)) <= 11 THEN
                 SUBSTR(LPAD(VORTA.SO_NUMERO(E.CPF_CNPJ), 11, '0'), 1, 3) || '.' ||
                 SUBSTR(LPAD(VORTA.SO_NUMERO(E.CPF_CNPJ), 11, '0'), 4, 3) || '.' ||
                 SUBSTR(LPAD(VORTA.SO_NUMERO(E.CPF_CNPJ), 11, '0'), 7, 3) || '-' ||
                 SUBSTR(LPAD(VORTA.SO_NUMERO(E.CPF_CNPJ), 11, '0'), 10, 2)
            ELSE VORTA.FORMATA_CNPJ(E.CPF_CNPJ) END CPF_CNPJ,
       N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY') "Emissão",
       N.TOTAL_PRODUTOS "VALOR NOTA ENTRADA", N.DATA_EMISSAO "EMISSAO NOTA ENTRADA",
       NVL((SELECT SUM(I.QUANTIDADE) FROM VORTA_PEC.ITEM_ESPECIE_NOTA I
             WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA),
           (SELECT SUM(I.QUANTIDADE) FROM VORTA_PEC.ITEM_ESPECIE_NOTA I, VORTA_PEC.ACERTO_NOTA_FISCAL X
             WHERE X.ID_ACERTO = A.ID_ACERTO AND I.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA)) CABECAS,
       A.VALOR_LIQUIDO, VORTA.EXTENSO_ESPANHOL(F.VALOR, N.CODIGO_INDICE) VALOR_TOTAL_EXTENSO,
       IX.CIFRA SIFRAO, P.OBSERVACAO_NPR
  FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO F
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = F.ID_ACERTO
  JOIN VORTA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = F.ID_ACERTO
                                      AND AN.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA
  JOIN VORTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN VORTA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = FO.ID_ENTIDADE
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
  LEFT JOIN VORTA_FIN.INDICE IX ON IX.CODIGO_INDICE = N.CODIGO_INDICE
  LEFT JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA
 WHERE F.ID_ACERTO = :ID_ACERTO
   AND F.SITUACAO_PAGAMENTO = 'C') X
 ORDER BY X.ID_ACERTO_FORMA_PAGAMENTO DESC
)sql";

// The company of the header: the settlement's, or for the companies of
// country 5860 the one the settlement's company is a branch of.
const char* const kSqlEmpresaRFaturamentoEntrada = R"sql(
SELECT /*PRG# 3321*/ E.RAZAO_SOCIAL, E.UF, E.ENDERECO || ', ' || E.NUMERO "Filial",
       E.CIDADE || ' - ' || E.CEP "Endereço", E.CIDADE, E.CIDADE || ' - ' || E.UF CIDADE_UF,
       E.TELEFONE FAX, E.CGC, E.INSCRICAO_ESTADUAL
  FROM VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = CASE WHEN :PAIS = 5860
                               THEN NVL((SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                          WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA), :CODIGO_EMPRESA)
                               ELSE :CODIGO_EMPRESA END
)sql";

// MAX without a GROUP BY returns one row in all cases: an order with no items gives a null
// description, and an order with several groups gives the one that sorts last, so the documents
// name a single group.
const char* const kSqlGrupoEspecie = R"sql(
SELECT /*PRG# 3321*/ MAX(G.DESCRICAO) DESCRICAO
  FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
  JOIN VORTA_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = E.ID_GRUPO_ESPECIE
 WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// Counts the settlement's payment forms in every situation, while the documents list just those in
// situation C that have a payable title. The receipt uses the count to tell a single payment from
// one of several.
const char* const kSqlContaFormaPagamento = R"sql(
SELECT /*PRG# 3321*/ COUNT(*) QUANTIDADE FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :ID_ACERTO
)sql";

// Turns the fixed type code 7 into the ID that the next two queries filter on.
const char* const kSqlTipoEntidadeRFaturamentoEntrada = R"sql(
SELECT ID_TIPO_ENTIDADE FROM VORTA_VEN.TIPO_ENTIDADE WHERE CODIGO_TIPO_ENTIDADE = 7
)sql";

// The entity comes back whether or not it may issue notes; EMITENTE counts its relations of the
// issuer type. NumEdit1Exit needs both facts, since a missing row and a count of 0 each reject the
// code.
const char* const kSqlEntidadeRFaturamentoEntrada = R"sql(
SELECT E.ID_ENTIDADE, E.NOME, E.CPF_CNPJ, E.ENDERECO || ' ' || E.NUMERO ENDERECO, E.TIPO_ENTIDADE,
       (SELECT COUNT(*) FROM VORTA_VEN.RELACIONAMENTO_ENTIDADE R
         WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE) EMITENTE
  FROM VORTA_VEN.ENTIDADE E WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
)sql";

// Joins on the same relation that EMITENTE counts, so a code picked in the search meets the
// condition NumEdit1Exit checks afterwards.
const char* const kSqlPesquisaEmitente = R"sql(
SELECT E.CODIGO_ENTIDADE "Entidade", E.NOME "Nome", E.CPF_CNPJ
  FROM VORTA_VEN.ENTIDADE E
  JOIN VORTA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE
)sql";

// The first payable title of the rural promissory note, model 2, with the
// company that owes it, the supplier's bank and the note's instalments of
// the contract.
const char* const kSqlRecibo = R"sql(
SELECT /*PRG# 3321*/ EM.RAZAO_SOCIAL, EM.UF, EM.ENDERECO || ', ' || EM.NUMERO "Filial",
       EM.CIDADE || ' - ' || EM.CEP "Endereço", EM.CIDADE, EM.CIDADE || ' - ' || EM.UF CIDADE_UF,
       EM.TELEFONE FAX, EM.CGC, EM.INSCRICAO_ESTADUAL,
       T.SEQUENCIAL_TITULO_PAGAR, T.DATA_EMISSAO, T.DATA_VENCIMENTO,
       TO_CHAR(T.DATA_EMISSAO, 'DD') || ' de ' || TO_CHAR(T.DATA_EMISSAO, 'FMMonth') || ' de ' || TO_CHAR(T.DATA_EMISSAO, 'YYYY') "Emissão",
       TO_CHAR(T.DATA_VENCIMENTO, 'DD') || ' de ' || TO_CHAR(T.DATA_VENCIMENTO, 'FMMonth') || ' de ' || TO_CHAR(T.DATA_VENCIMENTO, 'YYYY') "Vencimento",
       T.VALOR, VORTA.EXTENSO(T.VALOR, NVL(T.CODIGO_INDICE, 1)) VALOR_EXTENSO,
       FO.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, VORTA.FORMATA_CNPJ(FO.CGC) CPF_CNPJ, EN.RG_INSCRICAO,
       NVL(B.NOME, 'NÃO INFORMADO') DESCRICAO_BANCO,
       NVL(FO.CODIGO_AGENCIA, 'NÃO INFORMADO') CODIGO_AGENCIA,
       NVL(FO.CONTA_CORRENTE_FORNECEDOR, 'NÃO INFORMADO') CONTA_CORRENTE_FORNECEDOR,
       P.OBSERVACAO_NPR,
       (SELECT LISTAGG(TO_CHAR(T2.DATA_VENCIMENTO, 'DD/MON/YYYY') || ' - ' || 'R$ ' || TO_CHAR(T2.VALOR, 'FM999G999G990D00'), ' / ')
               WITHIN GROUP (ORDER BY T2.DATA_VENCIMENTO)
          FROM VORTA_FIN.TITULO_PAGAR T2
         WHERE T2.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA) VENCIMENTO_CONTRATO,
       (SELECT SUM(T3.VALOR) FROM VORTA_FIN.TITULO_PAGAR T3
         WHERE T3.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA) VALOR_VENCIMENTOS,
       VORTA.EXTENSO((SELECT SUM(T4.VALOR) FROM VORTA_FIN.TITULO_PAGAR T4
                       WHERE T4.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA)) VALOR_CONTRATO_EXTENSO
  FROM VORTA_FIN.TITULO_PAGAR T
  LEFT JOIN VORTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  LEFT JOIN VORTA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN VORTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = FO.ID_ENTIDADE
  LEFT JOIN VORTA_FIN.BANCO B ON B.CODIGO_BANCO = FO.CODIGO_BANCO
  LEFT JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

}  // namespace

// Creates the controls and queries that the derived windows share, then the plain note. The text
// of the payment query comes from the derived class and must return the columns the note reads.
// The order at the end matters: the pipeline wraps Q_AcertoFormaPagamento, and
// MontaNotaPromissoria uses both the pipeline and the report, so each must exist before the next
// step.
TCF_RFaturamentoEntrada::TCF_RFaturamentoEntrada(TComponent* owner,
                                                 const std::string& SqlFormasPagamento)
    : TF_Print_Form5(owner) {
  Caption = "Imprime Documentos Financeiros";
  RadioButton1 = make<TRadioButton>(this, "RadioButton1", this);
  RadioButton1->Caption = "Nota Promissória";
  RadioButton1->SetChecked(true);
  RadioButton2 = make<TRadioButton>(this, "RadioButton2", this);
  RadioButton2->Caption = "Nota Promissória Rural";
  RadioButton3 = make<TRadioButton>(this, "RadioButton3", this);
  RadioButton3->Caption = "Recibo";
  Label1 = Rotulo(this, "Label1", this, "Emitente");
  NumEdit1 = make<TNumEdit>(this, "NumEdit1", this);
  NumEdit1->OnExit = [this](TObject* s) { NumEdit1Exit(s); };
  SpeedButton2 = Botao(this, "SpeedButton2", this, "", "Pesquisa Emitente");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  LigaF3(NumEdit1, SpeedButton2);
  Label2 = Rotulo(this, "Label2", this, "");
  Extenso1 = make<TExtenso>(this, "Extenso1");
  Q_AcertoFormaPagamento = QueryDaTela(this, "Q_AcertoFormaPagamento", SqlFormasPagamento);
  // Types and widths are given by column name, which must match the SQL aliases, accents included.
  // Renaming an alias means changing it here and in the layouts as well.
  for (const char* c : {"NOME", "RG_INSCRICAO", "CIDADE", "ENDERECO", "CPF_CNPJ", "Emissão",
                        "VALOR_TOTAL_EXTENSO", "SIFRAO", "OBSERVACAO_NPR", "DATA"})
    Q_AcertoFormaPagamento->SetFieldType(c, ftString, 400);
  for (const char* c : {"Dia", "CABECAS", "VALOR NOTA ENTRADA", "ACUMULADO"})
    Q_AcertoFormaPagamento->SetFieldType(c, ftFloat);
  Q_AcertoFormaPagamento->SetFieldType("EMISSAO NOTA ENTRADA", ftDateTime);
  // Runs after each open, so VALOR gets its format again whenever the query is reopened for
  // another print.
  Q_AcertoFormaPagamento->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("VALOR")->DisplayFormat = "##,###,##0.00";
  };
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresaRFaturamentoEntrada);
  for (const char* c : {"Filial", "Endereço", "CIDADE_UF"})
    Q_Empresa->SetFieldType(c, ftString, 200);
  Q_Tipo_Entidade = QueryDaTela(this, "Q_Tipo_Entidade", kSqlTipoEntidadeRFaturamentoEntrada);
  Q_Entidade = QueryDaTela(this, "Q_Entidade", kSqlEntidadeRFaturamentoEntrada);
  Q_Entidade->SetFieldType("EMITENTE", ftFloat);
  Q_Entidade->SetFieldType("ENDERECO", ftString, 200);
  pipeline_ = std::make_unique<TDataSetPipeline>(*Q_AcertoFormaPagamento);
  ppReportNPRelatorio = std::make_unique<TBandedReport>();
  MontaNotaPromissoria();
}

// Defined here because the reports and the pipeline are held by smart pointers, whose destruction
// needs the complete types that the includes above provide.
TCF_RFaturamentoEntrada::~TCF_RFaturamentoEntrada() = default;

// Opens the header company and the payment forms of one settlement and leaves the cursor on the
// first form, the one with the highest ID. Both queries take the country, because 5860 changes
// which company heads the page and which CPF_CNPJ is printed. Each query is closed before its
// parameters are set, so Open runs it again and does not keep the rows of an earlier print.
void TCF_RFaturamentoEntrada::AbreDocumentos(const Variant& Empresa, const Variant& IdAcerto) {
  const double pais = ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA"));
  Q_Empresa->Close();
  Q_Empresa->ParamByName("CODIGO_EMPRESA").SetValue(Empresa);
  Q_Empresa->ParamByName("PAIS").SetValue(Variant(pais));
  Q_Empresa->Open();
  Q_AcertoFormaPagamento->Close();
  Q_AcertoFormaPagamento->ParamByName("ID_ACERTO").SetValue(IdAcerto);
  Q_AcertoFormaPagamento->ParamByName("PAIS").SetValue(Variant(pais));
  Q_AcertoFormaPagamento->Open();
  Q_AcertoFormaPagamento->First();
}

// A configured issuer of 0 leaves the field as it is. Any other code goes through NumEdit1Exit
// like a typed one, so a default that is not a valid issuer is reported and cleared.
// Q_Tipo_Entidade must be open by then.
void TCF_RFaturamentoEntrada::PropoeEmitente() {
  const double padrao = ValorOuZero(ValorConfiguracao("emitente_default"));
  if (padrao == 0) return;
  NumEdit1->SetValue(padrao);
  NumEdit1Exit(NumEdit1);
}

// The base constructor has already built the plain note on this class's query. MontaDatasets has
// to come before pipelineRecibo_, which wraps Q_Recibo, and the three reports must exist before
// the Monta methods fill them.
TF_RFaturamentoEntrada::TF_RFaturamentoEntrada(TComponent* owner)
    : TCF_RFaturamentoEntrada(owner, kSqlAcertoFormaPagamento) {
  F_RFaturamentoEntrada = this;
  MontaDatasets();
  // Attached after the base has checked RadioButton1, so that first choice cannot run
  // HabilitaBotao while cbContrato does not exist yet.
  for (TRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
    r->OnClick = [this](TObject* s) { HabilitaBotao(s); };
  cbContrato = make<TCheckBox>(this, "cbContrato", this);
  cbContrato->Caption = "Gerar N.P.R. com Contrato";
  pipelineRecibo_ = std::make_unique<TDataSetPipeline>(*Q_Recibo);
  ppReportNPRRelatorio = std::make_unique<TBandedReport>();
  ppReportNPRModelo2 = std::make_unique<TBandedReport>();
  ppReportReciboRelatorio = std::make_unique<TBandedReport>();
  MontaNotaPromissoriaRural();
  MontaNotaPromissoriaRuralModelo2();
  MontaRecibo();
}

// Clears the global pointer just when it still names this window, so destroying an older window
// leaves a newer one reachable.
TF_RFaturamentoEntrada::~TF_RFaturamentoEntrada() {
  if (F_RFaturamentoEntrada == this) F_RFaturamentoEntrada = nullptr;
}

// Creates the remaining queries without opening them. Q_Recibo gets its column types and its
// calculated field here, before its first Open, which happens in Imprime.
void TF_RFaturamentoEntrada::MontaDatasets() {
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametrosRFaturamentoEntrada);
  Q_Recibo = QueryDaTela(this, "Q_Recibo", kSqlRecibo);
  for (const char* c : {"Emissão", "VALOR_EXTENSO", "CPF_CNPJ", "DESCRICAO_BANCO", "CODIGO_AGENCIA",
                        "CONTA_CORRENTE_FORNECEDOR"})
    Q_Recibo->SetFieldType(c, ftString, 400);
  Q_Recibo->SetFieldType("VALOR_VENCIMENTOS", ftFloat);
  Q_Recibo->SetFieldType("VALOR_CONTRATO_EXTENSO", ftString, 400);
  Q_Recibo->SetFieldType("VENCIMENTO_CONTRATO", ftString, 2000);
  Q_Recibo->SetFieldType("OBSERVACAO_NPR", ftString, 1000);
  Q_Recibo->SetFieldType("Vencimento", ftString, 60);
  for (const char* c : {"Filial", "Endereço", "CIDADE_UF"})
    Q_Recibo->SetFieldType(c, ftString, 200);
  Q_Recibo->AddCalculatedField("VENCIMENTO_EXTENSO", ftString, 100);
  // Writes the due date in words on the client. For 15/05/2024 the text is the words for 15, "
  // dia(s) do mês de ", the name of month 5 and " de 2024". The vorta:: prefix picks the free
  // function; the class has a member of the same name that follows the country's language.
  Q_Recibo->OnCalcFields = [](TDataSet& ds) {
    const Variant vencimento = ds.FieldByName("DATA_VENCIMENTO")->AsVariant();
    // A title without a due date leaves the words unset instead of decoding a null.
    if (vencimento.IsNull()) return;
    uint16_t ano, mes, dia;
    DecodeDate(TDateTime(vencimento.AsFloat()), ano, mes, dia);
    ds.FieldByName("VENCIMENTO_EXTENSO")
        ->SetValue(Variant(vorta::DiaExtenso(dia) + " dia(s) do mês de " + NomeMes(mes) + " de " +
                           std::to_string(ano)));
  };
  Q_GrupoEspecieOC = QueryDaTela(this, "Q_GrupoEspecieOC", kSqlGrupoEspecie);
  Q_ContaFormaPagamento = QueryDaTela(this, "Q_ContaFormaPagamento", kSqlContaFormaPagamento);
}

// Asks for Spanish words just when EmPortugues is off and PaisEspanhol holds, so a window that
// sets EmPortugues gets Portuguese in any country. Without the vorta:: prefix the name would mean
// this member, which hides the free function.
std::string TCF_RFaturamentoEntrada::DiaExtenso(int Dia) const {
  return vorta::DiaExtenso(Dia, !EmPortugues && PaisEspanhol());
}

namespace {

// Indexed by month minus one: month 5 reads entry 4, Mayo.
const char* const kMesesEspanhol[12] = {"Enero",     "Febrero", "Marzo",     "Abril",
                                        "Mayo",      "Junio",   "Julio",     "Agosto",
                                        "Setiembre", "Octubre", "Noviembre", "Diciembre"};

}  // namespace

// EmPortugues wins over the country and also puts the name in capitals; the other two results keep
// the case of their source. Mes must be from 1 to 12, because it indexes the Spanish table
// directly; the callers pass months taken from DecodeDate.
std::string TCF_RFaturamentoEntrada::NomeMesDocumento(int Mes) const {
  if (EmPortugues) return AnsiUpperCase(NomeMes(Mes));
  return PaisEspanhol() ? kMesesEspanhol[Mes - 1] : NomeMes(Mes);
}

// Puts the words of an amount in capitals inside parentheses. It passes on no currency, which is
// why the rural note and the receipt take VALOR_TOTAL_EXTENSO from the query for Spanish-speaking
// countries.
std::string TCF_RFaturamentoEntrada::Palavras(double Valor) const {
  return "(" + AnsiUpperCase(Extenso1->GetExtenso(Valor)) + ")";
}

// Reads Q_Parametros as FormShow left it. No row and a group of 0 both count as not configured and
// show the warning. What follows is up to the caller: FormShow drops the answer, so the window
// still opens, while Imprime stops.
bool TF_RFaturamentoEntrada::GrupoIcmsConfigurado() {
  if (!Q_Parametros->IsEmpty() && NumeroCampo(Q_Parametros, "SEQUENCIAL_GRUPO_ICMS") != 0)
    return true;
  Application().MessageBox(
      "Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a Empresa" +
          FormatFloat("0", ValorOuZero(F_FaturamentoDetalhe->Empresa())) +
          ".\rPara continuar faça a parametrização necessária.",
      "Atenção", MB_OK | MB_ICONWARNING);
  return false;
}

// Prepares what Imprime later relies on. The order is tied to the last steps: Q_Parametros must be
// open before the two configuration warnings, and Q_Tipo_Entidade before HabilitaBotao proposes an
// issuer.
void TF_RFaturamentoEntrada::FormShow(TObject* Sender) {
  TCF_RFaturamentoEntrada::FormShow(Sender);
  {
    // These flags are those of the session's company, while Q_Parametros is opened below for the
    // settlement's company. modeloNPR_ decides whether the contract box is offered, and the two
    // NFe values choose the note prefix on the receipt.
    auto q = AbreQuery(kSqlModeloNPR, {{"CODIGO_EMPRESA", EmpresaAtual()}});
    modeloNPR_ = NumeroCampo(q.get(), "MODELO_NPR") == 1;
    utilizaNfe_ = static_cast<int>(NumeroCampo(q.get(), "UTILIZA_NFE"));
    ambienteNfe_ = static_cast<int>(NumeroCampo(q.get(), "IDENTIFICACAO_AMBIENTE_NFE"));
  }
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(F_FaturamentoDetalhe->Empresa());
  Q_Parametros->Open();
  GrupoIcmsConfigurado();
  const std::unique_ptr<RgbImage> logotipo = LogotipoEmpresa();
  // The layouts filled logotipos_ in the constructor. Without a logo each image gets an empty
  // picture, which also removes one left from an earlier showing.
  for (TReportItem* i : logotipos_) i->Picture = logotipo ? *logotipo : RgbImage{};
  ValorTotal = 0;
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  // The ID is taken from the current row before AtivaQueryAcerto is called, and the count below
  // uses this saved value and not the dataset.
  detalhe->id_acerto = NumeroCampo(detalhe->Q_Acerto, "ID_ACERTO");
  detalhe->AtivaQueryAcerto();
  // Opened here and not in Imprime, so the wording of the receipt works with the number of payment
  // forms there were when the window was shown.
  Q_ContaFormaPagamento->Close();
  Q_ContaFormaPagamento->ParamByName("ID_ACERTO").SetValue(Variant(detalhe->id_acerto));
  Q_ContaFormaPagamento->Open();
  Q_Tipo_Entidade->Close();
  Q_Tipo_Entidade->Open();
  // The element type is written out because the pointers belong to different classes, and the type
  // of a bare braced list could not be deduced. HabilitaBotao brings these controls back at the
  // end of the method.
  for (TControl* c : std::initializer_list<TControl*>{Label1, NumEdit1, SpeedButton2, Label2})
    c->SetVisible(false);
  // Concerns orders whose COMPRA_TRANSFERENCIA is 1. A nature that is empty or just spaces brings
  // up the message, but nothing is blocked: the window goes on opening.
  if (NumeroCampo(F_FaturamentoEntrada->MainTable, "COMPRA_TRANSFERENCIA") == 1 &&
      Trim(Q_Parametros->FieldByName("NATUREZA_TRANSF_FORA_UF")->AsString()).empty())
    MessageDlg("Atenção! Parametrizar a natureza operação de transferência!", mtInformation,
               {mbOK});
  // Applies the state of the promissory note without a click: issuer controls visible, contract
  // box hidden, default issuer proposed.
  HabilitaBotao(RadioButton1);
}

// Takes the button passed as Sender as the choice and does not look at Checked, which lets
// FormShow call it directly. The issuer controls go with the plain note alone, because the other
// documents do not print Q_Entidade.
void TF_RFaturamentoEntrada::HabilitaBotao(TObject* Sender) {
  auto emitente = [this](bool v) {
    for (TControl* c : std::initializer_list<TControl*>{Label1, NumEdit1, SpeedButton2, Label2})
      c->SetVisible(v);
  };
  if (Sender == RadioButton1) {
    emitente(true);
    cbContrato->SetVisible(false);
    // Choosing this note again proposes the default again, so a configured default replaces a code
    // typed in the meantime.
    PropoeEmitente();
  } else if (Sender == RadioButton2) {
    // The box is cleared each time the rural note is chosen, so the contract has to be asked for
    // anew. It is shown only when modeloNPR_ is true.
    cbContrato->SetChecked(false);
    cbContrato->SetVisible(modeloNPR_);
    emitente(false);
  } else {
    emitente(false);
  }
}

// Limits the search to the issuer type, or to 0 when the type query has no row. A null answer
// leaves the present issuer alone. A chosen code goes through NumEdit1Exit, so that the field, the
// label and Q_Entidade agree.
void TCF_RFaturamentoEntrada::SpeedButton2Click(TObject*) {
  const Variant escolhido = F_PesquisaGlobal5->Open(
      kSqlPesquisaEmitente, 1, "", pgWordSearch, 3, 2,
      {{"ID_TIPO_ENTIDADE", Q_Tipo_Entidade->IsEmpty()
                                ? Variant(0)
                                : Q_Tipo_Entidade->FieldByName("ID_TIPO_ENTIDADE")->AsVariant()}});
  if (escolhido.IsNull()) return;
  NumEdit1->SetValue(escolhido.AsFloat());
  NumEdit1Exit(NumEdit1);
}

// Checks the code and leaves Q_Entidade open just for a valid issuer, which is what the callbacks
// of the note test. Code 0 closes the query and blanks the label, a valid issuer shows its name,
// and anything else is reported, cleared and given the focus back.
void TCF_RFaturamentoEntrada::NumEdit1Exit(TObject*) {
  const double codigo = NumEdit1->Value();
  // The notes print the issuer the query holds: one the screen no longer
  // shows must not be printed either.
  Q_Entidade->Close();
  if (codigo == 0) {
    Label2->Caption.clear();
    return;
  }
  Q_Entidade->ParamByName("CODIGO_ENTIDADE").SetValue(Variant(codigo));
  Q_Entidade->ParamByName("ID_TIPO_ENTIDADE")
      .SetValue(Q_Tipo_Entidade->IsEmpty()
                    ? Variant(0)
                    : Q_Tipo_Entidade->FieldByName("ID_TIPO_ENTIDADE")->AsVariant());
  Q_Entidade->Open();
  // An entity that exists but has an EMITENTE of 0 is refused in the same way as an unknown code.
  if (!Q_Entidade->IsEmpty() && NumeroCampo(Q_Entidade, "EMITENTE") > 0) {
    Label2->Caption = Q_Entidade->FieldByName("NOME")->AsString();
    return;
  }
  Q_Entidade->Close();  // a rejected issuer prints empty issuer lines
  MessageDlg("O Código selecionado não é um funcionário válido! ", mtInformation, {mbOK});
  NumEdit1->Clear();
  NumEdit1->SetFocus();
  Label2->Caption.clear();
}

void TF_RFaturamentoEntrada::B_ImprimeClick(TObject* Sender) { Imprime(Sender); }
void TF_RFaturamentoEntrada::B_VisualizaClick(TObject* Sender) { Imprime(Sender); }

// The common path of both buttons: check the configuration, ask for the printer, set the group
// captions, reopen the data, choose the layout, then print or preview. Sender tells the buttons
// apart: B_Imprime prints, and anything else previews.
void TF_RFaturamentoEntrada::Imprime(TObject* Sender) {
  // GrupoIcmsConfigurado has already shown the reason, so the exception just ends the click before
  // anything below runs.
  if (!GrupoIcmsConfigurado()) throw EAbort();
  const bool impressora = Sender == B_Imprime;
  // A cancelled dialog leaves before captions or queries are touched.
  if (impressora && !PrintDialog1->Execute()) return;
  {
    auto q = AbreQuery(kSqlGrupoEspecie,
                       {{"ID_ORDEM_COMPRA_GADO", F_FaturamentoDetalhe->OrdemCompra()}});
    // Kept in a member and not a local, because the contract's first clause reads it again while
    // the page is being made.
    grupoEspecie_ = q->FieldByName("DESCRICAO")->AsString();
  }
  // The layouts create these labels without text, and they are found by name, so renaming one
  // there means changing it here too. The first model names the notes in this caption; the second
  // has a separate line for them and gets the shorter text below.
  for (const char* nome : {"ppLabelGrupoEspecie01", "ppLabelGrupoEspecie04"})
    ppReportNPRRelatorio->FindItem(nome)->Caption =
        grupoEspecie_ + " para abate conforme Nota(s) Fiscal(is)";
  for (const char* nome : {"ppLabelGrupoEspecie02", "ppLabelGrupoEspecie03"})
    ppReportNPRModelo2->FindItem(nome)->Caption = grupoEspecie_ + " para abate";
  // The print run's receipt total starts again: a second preview in the
  // same window does not carry the first one's payments.
  ValorTotal = 0;
  // Has to come before the second rural model is prepared, which takes its title from the row this
  // call leaves current.
  AbreDocumentos(F_FaturamentoDetalhe->Empresa(),
                 F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
  TBandedReport* relatorio;
  if (RadioButton2->Checked()) {
    // Any model other than 0 uses the second layout. It prints a single title, that of the first
    // payment form, which is the one with the highest ID because the query sorts by ID downwards.
    if (NumeroCampo(Q_Parametros, "MODELO_NPR") != 0) {
      Q_Recibo->Close();
      Q_Recibo->ParamByName("SEQUENCIAL_TITULO_PAGAR")
          .SetValue(Q_AcertoFormaPagamento->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsVariant());
      Q_Recibo->Open();
      // The contract is the second page, printed only when asked for.
      ppReportNPRModelo2->SummaryBand().Visible = cbContrato->Checked();
      relatorio = ppReportNPRModelo2.get();
    } else {
      relatorio = ppReportNPRRelatorio.get();
    }
  } else if (RadioButton3->Checked()) {
    relatorio = ppReportReciboRelatorio.get();
  } else {
    relatorio = ppReportNPRelatorio.get();
  }
  if (impressora) {
    relatorio->DeviceType = "Printer";
    // PrintDialog1 has already been answered above, so the report must not ask again.
    relatorio->ShowPrintDialog = false;
    relatorio->Print();
    return;
  }
  VisualizaRelatorio(*relatorio);
}

namespace {

// "DD de <month> de YYYY" of a date written DD/MM/YYYY.
std::string DataPorExtenso(const TCF_RFaturamentoEntrada& f, const std::string& Data) {
  TDateTime d{};
  // Text that cannot be read as a date gives an empty result, so the document still prints, with a
  // blank in that place.
  if (!TryStrToDate(Data, d)) return {};
  uint16_t ano, mes, dia;
  DecodeDate(d, ano, mes, dia);
  // Pads the day by hand: 05/03/2024 gives "05 de ", the name of month 3 and " de 2024", while a
  // day of 15 gets no zero.
  return (dia < 10 ? "0" : "") + std::to_string(dia) + " de " + f.NomeMesDocumento(mes) + " de " +
         std::to_string(ano);
}

// The due text of a payment form: its day in words, then month and year.
// Day and month are in the company's language; `Espanhol` picks the words
// between them, which only the rural note writes in Spanish.
std::string TextoVencimento(const TCF_RFaturamentoEntrada& f, TDataSet& d, bool Espanhol) {
  // DATA arrives as DD/MM/YYYY text because the query formats it, so it is turned back into a date
  // before its parts are taken.
  const TDateTime data = StrToDate(d.FieldByName("DATA")->AsString());
  uint16_t ano, mes, dia;
  DecodeDate(data, ano, mes, dia);
  const std::string nome = f.NomeMesDocumento(mes);
  // For 15/05/2024 this gives the words for 15, " dia(s) do mes de ", the name of month 5 and " de
  // 2024"; with Espanhol set, "do" becomes "del".
  return f.DiaExtenso(dia) + (Espanhol ? " dia(s) del mes de " : " dia(s) do mes de ") + nome +
         " de " + std::to_string(ano);
}

// The payable title's issue date in words, as every document prints it.
std::function<void(TReportItem&, std::string&)> EmissaoPorExtenso(const TCF_RFaturamentoEntrada& f,
                                                                  TQuery* Formas) {
  // The callback keeps a reference to the form and a pointer to its query and runs when a page is
  // made, so both must outlive the report. They do as long as the form itself holds the report.
  return [&f, Formas](TReportItem&, std::string& t) {
    t = DataPorExtenso(f, Formas->FieldByName("Emissão")->AsString());
  };
}

// A company CNPJ or a producer registration on the rural note and the
// receipt: the companies of country 5860 print it with their own mask.
std::string DocumentoDoPais(const std::string& Valor) {
  // A display format prints nothing for an empty value, not the mask's dash.
  return PaisEspanhol() && !Trim(Valor).empty() ? FormatMaskText("00000000-0;0", Valor) : Valor;
}

}  // namespace

// Lays out the plain note once. Values that sit in the payment row are DB texts; those that need
// words, the company or the issuer are callbacks. Both are resolved at printing, which is why this
// can run in the constructor with the queries still closed.
void TCF_RFaturamentoEntrada::MontaNotaPromissoria() {
  TBandedReport& r = *ppReportNPRelatorio;
  r.Name = "ppReportNPRelatorio";
  r.Title = "Nota Promissória";
  r.DataPipeline = pipeline_.get();
  // The group breaks on the ID of the payment form. Its header and footer have no height, so it
  // takes no room on the page.
  TReportGroup& g = r.AddGroup("ID_ACERTO_FORMA_PAGAMENTO");
  g.Header->Height = 0;
  g.Footer->Height = 0;
  // One page a payment form: the note, a line, and its copy under it.
  TReportBand& d = r.DetailBand();
  // Holds both copies: 2 x 141.55 = 283.10, just under 283.105. A change to the height of a copy
  // needs both numbers changed.
  d.Height = 283.105;
  constexpr double kCopia = 141.55;
  for (int via = 0; via < 2; ++via) {
    const double y = via * kCopia;
    // The suffix 1 or 2 on the item names keeps the two copies from sharing names within one band.
    const std::string s = std::to_string(via + 1);
    if (via == 1) {
      // The line lies 3 above the origin of the copy, at 141.55 - 3 = 138.55, well below the last
      // text of the first copy at 100.
      d.AddLine("linSeparaVias", 0, y - 3, r.PrintableWidth());
      // Across the copy, under its texts.
      auto& copia = d.AddLabel("lblCopia", "Cópia", 55, y + 30, 0, 26);
      copia.Font.Size = 72;
      copia.Color = {192, 192, 192};
    }
    d.AddLabel("lblTitulo" + s, "Nota Promissória ", 10, y + 2);
    d.AddLabel("lblNumero" + s, "Número", 10, y + 10);
    d.AddLabel("lblNaoNegociavel" + s, "Não Negociável", 30, y + 10);
    d.AddLabel("lblVencimento" + s, "Vencimento", 80, y + 10);
    d.AddLabel("txtVencimento" + s, "", 105, y + 10, 80).OnGetText = [this](TReportItem&,
                                                                            std::string& t) {
      t = DataPorExtenso(*this, Q_AcertoFormaPagamento->FieldByName("DATA")->AsString());
    };
    d.AddDBText("txtSifrao" + s, "SIFRAO", 150, y + 18, 10);
    auto& valor = d.AddDBText("txtValor" + s, "VALOR", 160, y + 18, 30);
    valor.DisplayFormat = "#,0.00;-#,0.00";
    valor.Font.Bold = true;
    d.AddLabel("lblAos" + s, "Aos", 10, y + 26);
    auto& texto = d.AddLabel("txtDiaVencimento" + s, "", 20, y + 26, 170);
    // Passing false keeps the words between day and month in Portuguese, like the fixed text
    // around them, even for a Spanish-speaking country.
    texto.OnGetText = [this](TReportItem&, std::string& t) {
      t = TextoVencimento(*this, *Q_AcertoFormaPagamento, false);
    };
    d.AddLabel("lblPagarei" + s, "pagarei ", 10, y + 32);
    d.AddLabel("lblUnica" + s, "por esta única via de ", 30, y + 32);
    d.AddLabel("lblNP" + s, "NOTA PROMISSÓRIA ", 75, y + 32);
    d.AddLabel("lblA" + s, "a", 115, y + 32);
    d.AddDBText("txtNome" + s, "NOME", 120, y + 32, 80);
    d.AddLabel("lblCnpj" + s, "CNPJ/CPF Nº ", 10, y + 38);
    d.AddDBText("txtCpfCnpj" + s, "CPF_CNPJ", 40, y + 38, 60);
    d.AddLabel("lblOrdem" + s, "ou à sua ordem, a quantia de ", 100, y + 38);
    auto& palavras = d.AddLabel("txtExtenso" + s, "", 10, y + 44, 190);
    palavras.OnGetText = [this](TReportItem&, std::string& t) {
      t = Palavras(NumeroCampo(Q_AcertoFormaPagamento, "VALOR"));
    };
    d.AddLabel("lblMoeda" + s, "em moeda corrente deste País.", 10, y + 50);
    d.AddLabel("lblPagavel" + s, "Pagável em", 10, y + 56);
    auto& pagavel = d.AddLabel("txtPagavel" + s, "", 35, y + 56, 80);
    // The company and the issuer are not in the report's own pipeline, so these lines read their
    // queries by callback instead of being DB texts.
    pagavel.OnGetText = [this](TReportItem&, std::string& t) {
      t = Q_Empresa->FieldByName("CIDADE")->AsString();
    };
    d.AddLabel("lblEmitente" + s, "Emitente", 10, y + 66);
    auto& emitente = d.AddLabel("txtEmitente" + s, "", 35, y + 66, 100);
    // Active is tested first because NumEdit1Exit leaves Q_Entidade closed when there is no valid
    // issuer. The name, document and address lines then come out empty, and the rest of the note
    // prints as usual.
    emitente.OnGetText = [this](TReportItem&, std::string& t) {
      t = Q_Entidade->Active() && !Q_Entidade->IsEmpty()
              ? Q_Entidade->FieldByName("NOME")->AsString()
              : "";
    };
    d.AddLabel("lblEmitenteCpf" + s, "CPF/CNPJ", 10, y + 72);
    auto& emitenteCpf = d.AddLabel("txtEmitenteCpf" + s, "", 35, y + 72, 100);
    emitenteCpf.OnGetText = [this](TReportItem&, std::string& t) {
      t = Q_Entidade->Active() && !Q_Entidade->IsEmpty()
              ? Q_Entidade->FieldByName("CPF_CNPJ")->AsString()
              : "";
    };
    d.AddLabel("lblEmitenteEndereco" + s, "Endereço", 10, y + 78);
    auto& emitenteEnd = d.AddLabel("txtEmitenteEndereco" + s, "", 35, y + 78, 100);
    emitenteEnd.OnGetText = [this](TReportItem&, std::string& t) {
      t = Q_Entidade->Active() && !Q_Entidade->IsEmpty()
              ? Q_Entidade->FieldByName("ENDERECO")->AsString()
              : "";
    };
    auto& local = d.AddLabel("txtLocal" + s, "", 10, y + 88, 60);
    local.OnGetText = [this](TReportItem&, std::string& t) {
      t = Q_Empresa->FieldByName("CIDADE")->AsString() + ", ";
    };
    d.AddLabel("txtEmissao" + s, "", 70, y + 88, 60).OnGetText =
        EmissaoPorExtenso(*this, Q_AcertoFormaPagamento);
    d.AddLabel("lblVia" + s, via == 0 ? "1ª Via" : "2ª Via", 170, y + 100);
  }
}

// Draws the company heading shared by both rural notes and the receipt, from y down to a last line
// at y + 20. origem can be Q_Empresa or Q_Recibo, and must return RAZAO_SOCIAL, Filial, Endereço,
// INSCRICAO_ESTADUAL, FAX and CGC under those names. s is the suffix of the copy.
void TF_RFaturamentoEntrada::BlocoEmpresa(TReportBand& d, const std::string& s, double y,
                                          TQuery* origem, bool MascaraDoPais) {
  // The inner callback copies origem and campo because it is called after this method has
  // returned. campo is a bare pointer, so it has to be a string that lives on, as the literals
  // passed below do.
  auto texto = [origem](const char* campo) {
    return [origem, campo](TReportItem&, std::string& t) {
      t = origem->FieldByName(campo)->AsString();
    };
  };
  d.AddLabel("lblEmpresa" + s, "Empresa", 10, y);
  d.AddLabel("txtEmpresa" + s, "", 30, y, 120).OnGetText = texto("RAZAO_SOCIAL");
  d.AddLabel("lblFilial" + s, "Filial", 10, y + 5);
  d.AddLabel("txtFilial" + s, "", 30, y + 5, 120).OnGetText = texto("Filial");
  d.AddLabel("txtEnderecoEmpresa" + s, "", 30, y + 10, 120).OnGetText = texto("Endereço");
  d.AddLabel("lblInscr" + s, "Inscr. Est.", 10, y + 15);
  d.AddLabel("txtInscr" + s, "", 30, y + 15, 60).OnGetText = texto("INSCRICAO_ESTADUAL");
  d.AddLabel("lblFone" + s, "Fone/Fax", 100, y + 15);
  d.AddLabel("txtFone" + s, "", 120, y + 15, 40).OnGetText = texto("FAX");
  d.AddLabel("lblCnpjEmpresa" + s, "CNPJ", 10, y + 20);
  // The mask is the caller's choice: the first rural model and the receipt ask for it, and the
  // second model prints CGC as the query gives it.
  d.AddLabel("txtCnpjEmpresa" + s, "", 30, y + 20, 60).OnGetText =
      [origem, MascaraDoPais](TReportItem&, std::string& t) {
        t = origem->FieldByName("CGC")->AsString();
        if (MascaraDoPais) t = DocumentoDoPais(t);
      };
}

// Adds an image that has no picture yet and remembers its address, so that FormShow can load the
// logo into every layout in one loop. These pointers are used at each showing of the window, so
// the band must keep the item in place.
void TF_RFaturamentoEntrada::Logotipo(TReportBand& d, const std::string& nome, double y) {
  logotipos_.push_back(&d.Add(TItemKind::Image, nome, 0, y, 40, 15));
}

// The first rural model, with one detail band per payment form. It shares pipeline_ with the plain
// note and the receipt, so the three documents go through the same rows in the same order.
void TF_RFaturamentoEntrada::MontaNotaPromissoriaRural() {
  TBandedReport& r = *ppReportNPRRelatorio;
  r.Name = "ppReportNPRRelatorio";
  r.Title = "Nota Promissória Rural";
  r.DataPipeline = pipeline_.get();
  TReportGroup& g = r.AddGroup("ID_ACERTO_FORMA_PAGAMENTO");
  g.Header->Height = 0;
  TReportBand& d = r.DetailBand();
  d.Height = 260;
  for (int via = 0; via < 2; ++via) {
    // The copies start at 0 and 130, and together fill the band height of 260.
    const double y = via * 130;
    const std::string s = std::to_string(via + 1);
    Logotipo(d, "ppImageNPR" + s, y);
    d.AddLabel("lblTitulo" + s, "   Nota Promissória Rural ", 45, y + 2);
    auto empresa = [this](const char* campo) {
      return [this, campo](TReportItem&, std::string& t) {
        t = Q_Empresa->FieldByName(campo)->AsString();
      };
    };
    // The heading begins at y + 10 and its last line is at y + 30, which clears the text of the
    // note that starts at y + 38.
    BlocoEmpresa(d, s, y + 10, Q_Empresa, true);
    d.AddLabel("lblVencimento" + s, "Vencimento", 150, y + 10);
    d.AddDBText("txtData" + s, "DATA", 150, y + 15, 30);
    d.AddDBText("txtSifrao" + s, "SIFRAO", 150, y + 22, 10);
    d.AddDBText("txtValor" + s, "VALOR", 160, y + 22, 30).DisplayFormat = "##,###,##0.00";
    d.AddLabel("lblAos" + s, "Aos", 10, y + 38);
    // The country is asked when the page is made, so here the words between day and month follow
    // it, unlike on the plain note.
    d.AddLabel("txtDiaVencimento" + s, "", 20, y + 38, 170).OnGetText = [this](TReportItem&,
                                                                               std::string& t) {
      t = TextoVencimento(*this, *Q_AcertoFormaPagamento, PaisEspanhol());
    };
    d.AddLabel("lblPorEsta" + s, " por esta ", 10, y + 44);
    d.AddLabel("lblNPR" + s, "NOTA PROMISSÓRIA RURAL", 30, y + 44);
    d.AddLabel("lblPagaremos" + s, "pagaremos à ", 90, y + 44);
    d.AddDBText("txtNome" + s, "NOME", 115, y + 44, 80);
    d.AddLabel("lblCnpj" + s, "CNPJ/CPF Nº ", 10, y + 50);
    d.AddDBText("txtCpfCnpj" + s, "CPF_CNPJ", 40, y + 50, 60);
    d.AddLabel("lblPraca" + s, "ou à sua ordem na praça de ", 100, y + 50);
    d.AddLabel("txtPraca" + s, "", 100, y + 56, 60).OnGetText = empresa("CIDADE_UF");
    d.AddLabel("lblQuantia" + s, via == 0 ? "- a quantia de" : "a quantia de", 160, y + 56);
    // Spanish-speaking countries take the words from the query, which spells them with the
    // currency index of the note; the others use Palavras on VALOR. Both results are in capitals
    // inside parentheses.
    d.AddLabel("txtExtenso" + s, "", 10, y + 62, 190).OnGetText = [this](TReportItem&,
                                                                         std::string& t) {
      t = PaisEspanhol()
              ? "(" +
                    AnsiUpperCase(
                        Q_AcertoFormaPagamento->FieldByName("VALOR_TOTAL_EXTENSO")->AsString()) +
                    ")"
              : Palavras(NumeroCampo(Q_AcertoFormaPagamento, "VALOR"));
    };
    d.AddLabel("lblCompra" + s, "pelo valor da compra que lhe fizemos de", 10, y + 68);
    // The head count is that of the paid note or, when that note has no items, the sum over all
    // the notes of the settlement.
    d.AddDBText("txtCabecas" + s, "CABECAS", 80, y + 68, 20);
    // Captioned with the order's species group at each print.
    d.AddLabel(via == 0 ? "ppLabelGrupoEspecie01" : "ppLabelGrupoEspecie04", "", 100, y + 68, 90);
    d.AddLabel("lblFatura" + s, "Fatura Nº(s)", 10, y + 74);
    d.AddDBText("txtNotaEntrada" + s, "NOTA_ENTRADA", 60, y + 74, 60);
    d.AddLabel("txtLocal" + s, "", 10, y + 88, 60).OnGetText = [this](TReportItem&,
                                                                      std::string& t) {
      t = Q_Empresa->FieldByName("CIDADE")->AsString() + ", ";
    };
    d.AddLabel("txtEmissao" + s, "", 70, y + 88, 60).OnGetText =
        EmissaoPorExtenso(*this, Q_AcertoFormaPagamento);
    d.AddLabel("lblCobranca1" + s, "Não tendo sido descontada ou colocada em", 10, y + 96);
    d.AddLabel("lblCobranca2" + s, "cobrança em Banco, esta N.P.R. será liquidada", 10, y + 101);
    d.AddLabel("lblCobranca3" + s, "em escritório na praça de sua emissão.", 10, y + 106);
    d.AddLabel("txtAssinatura" + s, "", 120, y + 106, 80).OnGetText = empresa("RAZAO_SOCIAL");
    d.AddLabel("lblVia" + s, via == 0 ? "1ª Via" : "2ª Via", 170, y + 118);
    // The copy mark and the key of the title are added once, on the second copy, so these names
    // need no suffix.
    if (via == 1) {
      d.AddLabel("lblCopia", "Cópia", 185, y + 118);
      d.AddLabel("lblChave", "Chave:", 10, y + 118);
      d.AddDBText("txtChave", "SEQUENCIAL_TITULO_PAGAR", 25, y + 118, 30);
    }
  }
}

// The receipt uses the same two copies of 130 and the same payment rows as the first rural note.
// What it adds is the payment phrase (total, partial or balance), which depends on how much of the
// settlement is covered up to the current row.
void TF_RFaturamentoEntrada::MontaRecibo() {
  TBandedReport& r = *ppReportReciboRelatorio;
  r.Name = "ppReportReciboRelatorio";
  r.Title = "Recibo";
  r.DataPipeline = pipeline_.get();
  TReportGroup& g = r.AddGroup("ID_ACERTO_FORMA_PAGAMENTO");
  g.Header->Height = 0;
  TReportBand& d = r.DetailBand();
  d.Height = 260;
  // The payment texts of both copies, decided once per payment form.
  auto textos = std::make_shared<std::pair<std::string, std::string>>();
  // Runs for each payment form before its texts are asked for, and leaves the phrases in the
  // shared pair that the text callbacks read. Since the callbacks share ownership of the pair, it
  // lives on after this method has returned.
  d.BeforeGenerate = [this, textos] {
    // The running total is the row's own, so a second preview or a
    // band laid out twice gives the same text.
    ValorTotal = NumeroCampo(Q_AcertoFormaPagamento, "ACUMULADO");
    // The count FormShow took: 1 means the settlement is paid at once, more than 1 means it is
    // paid in parts.
    const double Q = NumeroCampo(Q_ContaFormaPagamento, "QUANTIDADE");
    // The net value, the running total and the note's value, in cents.
    const int64_t L = Centavos(NumeroCampo(Q_AcertoFormaPagamento, "VALOR_LIQUIDO"));
    // Amounts are compared as whole cents, so equal sums match even when floating point leaves a
    // tiny difference, as with 0.1 + 0.2 against 0.3.
    const int64_t R = Centavos(ValorTotal);
    const int64_t N = Centavos(NumeroCampo(Q_AcertoFormaPagamento, "VALOR NOTA ENTRADA"));
    const bool espanhol = PaisEspanhol();
    // NFe needs a UTILIZA_NFE other than 0 and an environment other than 2. Values of 1 and 1 give
    // NFe; 1 and 2, or 0 and 1, give NFF.
    const std::string tipo = utilizaNfe_ == 0 || ambienteNfe_ == 2 ? "NFF" : "NFe";
    TDateTime emissao(Q_AcertoFormaPagamento->FieldByName("EMISSAO NOTA ENTRADA")->AsFloat());
    // The Spanish phrases already say "factura", so the prefix is dropped for them. Note 1234
    // gives "NFe 1234 de " and its issue date, or "1234 de " and the date in Spanish.
    const std::string nota = (espanhol ? std::string() : tipo + " ") +
                             Q_AcertoFormaPagamento->FieldByName("NOTA_ENTRADA")->AsString() +
                             " de " + DateToStr(emissao);
    auto total = espanhol ? "total liquido de la factura  " : "total líquido da ";
    auto parcial =
        espanhol ? "parcial do total líquido de la factura   " : "parcial do total líquido da ";
    auto saldo = espanhol ? "saldo do total líquido de la factura  " : "saldo do total líquido da ";
    // Take a net value of 1,000.00 paid in forms of 600.00 and 400.00. On the first row R is 60000
    // against an L of 100000, so the text says partial; on the second R reaches 100000 and it says
    // balance. Both copies agree in this case. Rows come by descending ID, so the balance falls on
    // the form with the lowest ID.
    if (Q == 1 && (L == R || N == R))
      textos->first = total + nota;
    else if (Q > 1 && L > R)
      textos->first = parcial + nota;
    else if (Q > 1 && L <= R)
      textos->first = saldo + nota;
    if (Q == 1 && L == R)
      textos->second = (espanhol ? "total líquido de la factura  " : "total líquido da ") + nota;
    else if (Q > 1 && L != R)
      textos->second =
          (espanhol ? "parcial do total líquido de la factura  " : "parcial do total líquido da ") +
          nota;
    else if (Q > 1 && L == R)
      textos->second = saldo + nota;
  };
  for (int via = 0; via < 2; ++via) {
    const double y = via * 130;
    const std::string s = std::to_string(via + 1);
    auto empresa = [this](const char* campo) {
      return [this, campo](TReportItem&, std::string& t) {
        t = Q_Empresa->FieldByName(campo)->AsString();
      };
    };
    Logotipo(d, "ppImageRecibo" + s, y);
    d.AddLabel("lblTitulo" + s, "  Recibo", 45, y + 2);
    BlocoEmpresa(d, s, y + 10, Q_Empresa, true);
    d.AddLabel("lblValorRecebido" + s, "Valor Recebido", 150, y + 10);
    d.AddDBText("txtSifrao" + s, "SIFRAO", 150, y + 15, 10);
    d.AddDBText("txtValor" + s, "VALOR", 160, y + 15, 30).DisplayFormat = "##,###,##0.00";
    d.AddLabel("lblDeclaro" + s, "DECLARO, para os devidos fins de direito, ter recebido da firma",
               10, y + 34);
    d.AddLabel("txtFirma" + s, "", 10, y + 40, 190).OnGetText = empresa("RAZAO_SOCIAL");
    d.AddLabel("lblImportancia" + s, "a importância líquida de", 10, y + 46);
    d.AddDBText("txtSifrao2" + s, "SIFRAO", 55, y + 46, 10);
    d.AddDBText("txtValor2" + s, "VALOR", 65, y + 46, 30).DisplayFormat = "##,###,##0.00";
    // The same choice of words as on the rural note: the query's column for Spanish-speaking
    // countries, Palavras for the others.
    d.AddLabel("txtExtenso" + s, "", 10, y + 52, 190).OnGetText = [this](TReportItem&,
                                                                         std::string& t) {
      t = PaisEspanhol()
              ? "(" +
                    AnsiUpperCase(
                        Q_AcertoFormaPagamento->FieldByName("VALOR_TOTAL_EXTENSO")->AsString()) +
                    ")"
              : Palavras(NumeroCampo(Q_AcertoFormaPagamento, "VALOR"));
    };
    d.AddLabel("lblReferente" + s, "referente ao pagamento de", 10, y + 58);
    // via is copied into the callback, so each copy keeps its own index: 0 reads the first phrase,
    // 1 the second. The pair itself is shared, and is read when the text is asked for.
    d.AddLabel("txtPagamento" + s, "", 55, y + 58, 140).OnGetText = [textos, via](TReportItem&,
                                                                                  std::string& t) {
      t = via == 0 ? textos->first : textos->second;
    };
    d.AddLabel("lblNegocio" + s, "relativo ao negócio de compra de gado de", 10, y + 64);
    d.AddDBText("txtNome" + s, "NOME", 80, y + 64, 110);
    d.AddLabel("lblIE" + s, ".E.Nº ", 10, y + 70);
    // A callback and not a DB text, because the registration has to pass through DocumentoDoPais
    // to get the mask of the country.
    d.AddLabel("txtRG" + s, "", 25, y + 70, 40).OnGetText = [this](TReportItem&, std::string& t) {
      t = DocumentoDoPais(Q_AcertoFormaPagamento->FieldByName("RG_INSCRICAO")->AsString());
    };
    d.AddLabel("lblUF" + s, "UF", 70, y + 70);
    d.AddDBText("txtUF" + s, "UF", 78, y + 70, 10);
    d.AddLabel(
        "lblVerdade" + s,
        "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ",
        10, y + 78, 190);
    d.AddLabel("txtLocal" + s, "", 10, y + 88, 60).OnGetText = [this](TReportItem&,
                                                                      std::string& t) {
      t = Q_Empresa->FieldByName("CIDADE")->AsString() + " ,";
    };
    d.AddLabel("txtEmissao" + s, "", 70, y + 88, 60).OnGetText =
        EmissaoPorExtenso(*this, Q_AcertoFormaPagamento);
    d.AddLabel("lblAssinatura" + s, "Assinatura", 120, y + 96);
    d.AddLabel("lblNome" + s, "Nome", 10, y + 102);
    d.AddDBText("txtNomeAssinatura" + s, "NOME", 30, y + 102, 100);
    d.AddLabel("lblEndereco" + s, "Endereço", 10, y + 107);
    d.AddDBText("txtEndereco" + s, "ENDERECO", 30, y + 107, 100);
    d.AddLabel("lblCidade" + s, "Cidade", 10, y + 112);
    d.AddDBText("txtCidade" + s, "CIDADE", 30, y + 112, 100);
    d.AddLabel("lblCpf" + s, "CPF/CNPJ:", 10, y + 117);
    d.AddDBText("txtCpf" + s, "CPF_CNPJ", 30, y + 117, 60);
    d.AddLabel("lblVia" + s, via == 0 ? "1ª Via" : "2ª Via", 170, y + 122);
    if (via == 1) {
      d.AddLabel("lblCopia", "Cópia", 185, y + 122);
      d.AddLabel("lblChave", "Chave:", 10, y + 122);
      d.AddDBText("txtChave", "SEQUENCIAL_TITULO_PAGAR", 25, y + 122, 30);
    }
  }
}

// The second rural model: the note of one title, read from Q_Recibo, and a contract page that can
// be left out. It needs no group because Q_Recibo is opened for a single title. Some of its texts
// come from Q_AcertoFormaPagamento, so Imprime must have opened both queries before it prints this
// report.
void TF_RFaturamentoEntrada::MontaNotaPromissoriaRuralModelo2() {
  TBandedReport& r = *ppReportNPRModelo2;
  r.Name = "ppReportNPRModelo2";
  r.Title = "Nota Promissória Rural";
  r.DataPipeline = pipelineRecibo_.get();
  TReportBand& d = r.DetailBand();
  d.Height = 260;
  auto titulo = [this](const char* campo) {
    return [this, campo](TReportItem&, std::string& t) {
      t = Q_Recibo->FieldByName(campo)->AsString();
    };
  };
  // What the title does not carry comes from the settlement's payment form.
  auto forma = [&](TReportBand& b, const std::string& nome, const char* campo, double l, double t,
                   double w) -> TReportItem& {
    // Moves the item from the report's own pipeline to that of the payment forms. It then shows
    // the current row there, which is the first one: the same row that gave Q_Recibo its title.
    TReportItem& i = b.AddDBText(nome, campo, l, t, w);
    i.DataPipeline = pipeline_.get();
    return i;
  };
  for (int via = 0; via < 2; ++via) {
    const double y = via * 130;
    const std::string s = std::to_string(via + 1);
    Logotipo(d, "ppImageModelo2" + s, y);
    d.AddLabel("lblTitulo" + s, "   Nota Promissória Rural ", 45, y + 2);
    // Q_Recibo returns the company that owes the title under the same column names as Q_Empresa,
    // which is what lets the shared heading serve here.
    BlocoEmpresa(d, s, y + 18, Q_Recibo, false);
    d.AddLabel("lblVencimento" + s, "Vencimento", 150, y + 10);
    d.AddDBText("txtVencimento" + s, "Vencimento", 150, y + 15, 50);
    d.AddLabel("lblSifrao" + s, "R$", 150, y + 22);
    d.AddDBText("txtValor" + s, "VALOR", 160, y + 22, 30).DisplayFormat = "##,###,##0.00";
    d.AddLabel("lblAos" + s, "Aos", 10, y + 46);
    // Not a column of the SQL: OnCalcFields of Q_Recibo fills it from DATA_VENCIMENTO.
    d.AddDBText("txtDiaVencimento" + s, "VENCIMENTO_EXTENSO", 20, y + 46, 170);
    d.AddLabel("lblPorEsta" + s, " por esta ", 10, y + 52);
    d.AddLabel("lblNPR" + s, "NOTA PROMISSÓRIA RURAL", 30, y + 52);
    d.AddLabel("lblPagaremos" + s, "pagaremos à ", 90, y + 52);
    d.AddDBText("txtNome" + s, "RAZAO_SOCIAL_FORNECEDOR", 115, y + 52, 80);
    d.AddLabel("lblCnpj" + s, "CNPJ/CPF Nº ", 10, y + 58);
    d.AddDBText("txtCpfCnpj" + s, "CPF_CNPJ", 40, y + 58, 60);
    d.AddLabel("lblPraca" + s, "ou à sua ordem na praça de (", 100, y + 58);
    d.AddLabel("txtPraca" + s, "", 100, y + 64, 60).OnGetText = titulo("CIDADE_UF");
    d.AddLabel("lblQuantia" + s, via == 0 ? ")- a quantia de" : ") a quantia de", 160, y + 64);
    // The words come ready from Q_Recibo, spelled with the currency index of the title, where a
    // missing index counts as 1. Just the capitals and the parentheses are added here.
    d.AddLabel("txtExtenso" + s, "", 10, y + 70, 190).OnGetText = [this](TReportItem&,
                                                                         std::string& t) {
      t = "(" + AnsiUpperCase(Q_Recibo->FieldByName("VALOR_EXTENSO")->AsString()) + ")";
    };
    d.AddLabel("lblCompra" + s, "pelo valor da compra que lhe fizemos de", 10, y + 76);
    // This column joins the figure and its words, so a count of 20 prints as 20 followed by the
    // words for 20 in parentheses.
    forma(d, "txtCabecas" + s, "CABECAS_EXTENSO_NPR", 80, y + 76, 60);
    d.AddLabel(via == 0 ? "ppLabelGrupoEspecie02" : "ppLabelGrupoEspecie03", "", 140, y + 76, 60);
    d.AddLabel("lblFatura" + s, "conforme Nota(s) Fiscal(is) Fatura Nº(s)", 10, y + 82);
    forma(d, "txtNotaEntrada" + s, "NOTA_ENTRADA", 80, y + 82, 60);
    // The remark is free text declared with up to 1000 characters, hence a memo and not a one-line
    // text. Its box ends at y + 96, just above the city line at y + 98.
    TReportItem& obs = d.Add(TItemKind::DBMemo, "txtObservacao" + s, 10, y + 88, 190, 8);
    obs.DataField = "OBSERVACAO_NPR";
    d.AddLabel("txtLocal" + s, "", 10, y + 98, 60).OnGetText = [this](TReportItem&,
                                                                      std::string& t) {
      t = Q_Recibo->FieldByName("CIDADE")->AsString() + ", ";
    };
    // Already written in words by the SQL, so a DB text is enough, where the other documents need
    // EmissaoPorExtenso.
    d.AddDBText("txtEmissao" + s, "Emissão", 70, y + 98, 50);
    d.AddLabel("lblCobranca1" + s, "Não tendo sido descontada ou colocada em", 10, y + 105);
    d.AddLabel("lblCobranca2" + s, "cobrança em Banco, esta N.P.R. será liquidada", 10, y + 110);
    d.AddLabel("lblCobranca3" + s, "em escritório na praça de sua emissão.", 10, y + 115);
    d.AddLabel("txtAssinatura" + s, "", 120, y + 115, 80).OnGetText = titulo("RAZAO_SOCIAL");
    d.AddLabel("lblChave" + s, "Chave:", 10, y + 122);
    d.AddDBText("txtChave" + s, "SEQUENCIAL_TITULO_PAGAR", 25, y + 122, 30);
    d.AddLabel("lblVia" + s, via == 0 ? "1ª Via" : "2ª Via", 170, y + 122);
    if (via == 1) d.AddLabel("lblCopia", "Cópia", 185, y + 122);
  }

  // The contract sits in the summary band, which comes once, after the notes, and NewPage starts
  // it on its own page. Imprime sets Visible from the check box before each run, so it is not set
  // here.
  TReportBand& c = r.SummaryBand();
  c.NewPage = true;
  c.Height = 270;
  Logotipo(c, "ppImageContrato", 0);
  c.AddLabel("lblContrato1", "INSTRUMENTO PARTICULAR DE COMPRA E", 50, 2, 110);
  c.AddLabel("lblContrato2", "VENDA DE GADO PARA ABATE QUE ENTRE SI FAZEM", 45, 8, 120);
  // The two names are joined by callback because Q_Recibo is still closed while the layout is
  // being built.
  c.AddLabel("lblContrato3", "", 45, 14, 120).OnGetText = [this](TReportItem&, std::string& t) {
    t = Q_Recibo->FieldByName("RAZAO_SOCIAL")->AsString() + " E " +
        Q_Recibo->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString();
  };
  // Adds one clause as a memo that can grow with its text, starting at the fixed height topo. The
  // text is passed as a function so that it is put together at printing, and that function is
  // copied into the callback, because the parameter is gone by then.
  auto clausula = [&](const std::string& nome, double topo, std::function<std::string()> texto) {
    TReportItem& m = c.Add(TItemKind::Memo, nome, 0, topo, 195, 10);
    m.Stretch = true;
    m.OnGetText = [texto](TReportItem&, std::string& t) { t = texto(); };
  };
  // campo reads the title and pagamento the payment form. The clauses below capture these helpers
  // by value, since they run after this method has ended and references to its locals would no
  // longer hold.
  auto campo = [this](const char* nome) { return Q_Recibo->FieldByName(nome)->AsString(); };
  auto pagamento = [this](const char* nome) {
    return Q_AcertoFormaPagamento->FieldByName(nome)->AsString();
  };
  auto valor = [this](double v) { return "R$ " + FormatFloat("##,###,##0.00", v); };
  // The name and document of the seller come from the title; the registration, address, city and
  // state come from the rural property joined to the payment form.
  clausula("memVendedor", 24, [=, this] {
    return "VENDEDOR: " + campo("RAZAO_SOCIAL_FORNECEDOR") + ", inscrição de produtor rural nº " +
           pagamento("RG_INSCRICAO") + ", inscrito no CPF/CNPJ sob o nº " + campo("CPF_CNPJ") +
           ", com endereço em " + pagamento("ENDERECO") + ", " + pagamento("CIDADE") + " - " +
           pagamento("UF") + ".";
  });
  clausula("memCompradora", 36, [=, this] {
    return "COMPRADORA: " + campo("RAZAO_SOCIAL") + ", inscrita no CNPJ sob o nº " + campo("CGC") +
           ", com sede em " + campo("Filial") + ", " + campo("CIDADE") + " - " + campo("UF") + ".";
  });
  // CABECAS_EXTENSO_NPR already ends with a blank after its closing parenthesis, so "cabeças"
  // follows without one. grupoEspecie_ is read at printing and holds the group Imprime has just
  // loaded.
  clausula("memObjeto", 50, [=, this] {
    return "CAPÍTULO I - DO OBJETO\r\nCláusula 1ª - O VENDEDOR vende à COMPRADORA " +
           pagamento("CABECAS_EXTENSO_NPR") + "cabeças de gado " + grupoEspecie_ +
           " para abate, vacinadas e livres de doenças, conforme o documento sanitário "
           "veterinário que acompanha os animais.";
  });
  // The price is the sum of all titles on the same incoming note, not just the title being
  // printed: titles of 600.00 and 400.00 give R$ 1.000,00 with Brazilian separators. The words
  // come from the same sum in the SQL.
  clausula("memPreco", 70, [=, this] {
    return "CAPÍTULO II - DO PREÇO E FORMA DE PAGAMENTO\r\nCláusula 2ª - O preço total da compra é "
           "de " +
           valor(NumeroCampo(Q_Recibo, "VALOR_VENCIMENTOS")) + " (" +
           AnsiUpperCase(campo("VALOR_CONTRATO_EXTENSO")) + "), conforme Nota(s) Fiscal(is) " +
           pagamento("NOTA_ENTRADA_CONTRATO") +
           ".\r\nCláusula 3ª - O pagamento será feito por Nota Promissória Rural, vinculada a "
           "transferência eletrônica para a conta corrente " +
           campo("CONTA_CORRENTE_FORNECEDOR") + ", agência " + campo("CODIGO_AGENCIA") +
           ", do banco " + campo("DESCRICAO_BANCO") + ", de titularidade do VENDEDOR.";
  });
  // Lists the same titles that clause 2 adds up, ordered by due date and parted by " / ", so the
  // list and the total agree.
  clausula("memPrazo", 100, [=, this] {
    return "CAPÍTULO III - DO PRAZO DO PAGAMENTO\r\nCláusula 4ª - O pagamento será feito nos "
           "vencimentos: " +
           campo("VENCIMENTO_CONTRATO") + ".";
  });
  // The court named is that of the buying company's city, as Q_Recibo gives it, and not that of
  // the seller's.
  clausula("memDisposicoes", 115, [=, this] {
    return "CAPÍTULO IV - DAS DISPOSIÇÕES FINAIS\r\nCláusula 5ª - A Nota Promissória Rural deste "
           "contrato não poderá ser endossada nem transferida sem o consentimento da "
           "COMPRADORA.\r\nCláusula 6ª - Fica eleito o foro da comarca de " +
           campo("CIDADE_UF") + " para dirimir as questões deste contrato.";
  });
  // The closing date is the issue date of the title, not the day of printing, so a reprint carries
  // the same date.
  clausula("memFecho", 140, [=, this] {
    return "E, por estarem justas e contratadas, as partes assinam o presente instrumento em "
           "duas vias de igual teor.\r\n" +
           campo("CIDADE_UF") + ", " + campo("Emissão") + ".";
  });
  c.AddLabel("lblAssinaCompradora", "COMPRADORA", 20, 175);
  c.AddLabel("lblAssinaVendedor", "VENDEDOR", 120, 175);
  // The witnesses stand in two columns, at 20 and 120, in line with the buyer and the seller above
  // them.
  for (int t = 1; t <= 2; ++t) {
    const double x = t == 1 ? 20 : 120;
    c.AddLabel("lblTestemunha" + std::to_string(t), "Testemunha " + std::to_string(t), x, 195);
    c.AddLabel("lblTestemunhaNome" + std::to_string(t), "Nome:", x, 201);
    c.AddLabel("lblTestemunhaCPF" + std::to_string(t), "CPF:", x, 207);
    c.AddLabel("lblTestemunhaRG" + std::to_string(t), "RG:", x, 213);
  }
}

}  // namespace vorta
