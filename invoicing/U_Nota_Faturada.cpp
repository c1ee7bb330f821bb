/*
 * Runs the list of outgoing notes of the romaneio chosen in the invoicing screen: printing,
 * releasing, cancelling, adding, changing, deleting and undoing them. Ativa_Query loads the list
 * and most actions reload it through that method; Q_Nota_FiscalAfterScroll then sets the buttons
 * from the current note's situation. Actions over several notes pass their keys in the table
 * VORTA.CLAUSULA_IN, under key 0 or 1, or as text in clausula_in, and the printing queries select
 * by them. F_Faturamento must be open, because romaneio, company and distribution state are read
 * from it.
 */
#include "invoicing/U_Nota_Faturada.h"

#include <vector>

#include "frame/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/U_Library.h"
#include "frame/U_Preview.h"
#include "invoicing/RotinasTextoFixo.h"
#include "invoicing/U_AtualizaObservacaoNota.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Mensagem.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_GerarFrete.h"
#include "invoicing/U_Nota_Faturada_CTRC.h"
#include "invoicing/U_Gera_Nota_Saida.h"
#include "invoicing/U_Nota_Faturada_Volumes.h"
#include "invoicing/U_Nota_Fiscal_Cancela.h"
#include "invoicing/U_Numero_Nota.h"
#include "invoicing/U_Receituarios.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Extenso.h"
#include "platform/report/RDprint.h"

namespace vorta {

TF_Nota_Faturada* F_Nota_Faturada = nullptr;

namespace {

// Seven digits, a blank and one more digit, the form in which the seal number is typed in the
// grid.
constexpr const char* kMascaraSelo = "0000000 0";

// Packs a colour with red in the lowest byte, the order Windows uses: Cor(29, 158, 165) gives
// 0xA59E1D. Writing the hexadecimal value in red-green-blue order would swap red and blue.
constexpr TColor Cor(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Compares the description built by the DECODE in kNotaFiscal, so the texts passed here must match
// that list letter by letter. A closed or empty dataset answers false, which lets callers ask
// before the list is open.
bool Situacao(TDataSet* ds, const char* descricao) {
  return ds->Active() && !ds->IsEmpty() &&
         ds->FieldByName("DESCRICAO_SITUACAO")->AsString() == descricao;
}

// The category is the note's own (a note added by hand may have no order),
// else its order's.
const char* const kNotaFiscal =
    "SELECT /*PRG# 4405*/ NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SEQUENCIAL_PEDIDO,\n"
    "       NS.CODIGO_EMPRESA, NS.ESPECIE, NS.SERIE, NS.DATA_EMISSAO, NS.DATA_SAIDA,\n"
    "       NS.TOTAL_PRODUTOS, NS.VALOR_TOTAL, NS.QUANTIDADE_VOLUMES, NS.ESPECIE_VOLUMES,\n"
    "       NS.MARCA, NS.SITUACAO, NS.SEQUENCIAL_ROMANEIO, NS.PESO_LIQUIDO, NS.PESO_BRUTO,\n"
    "       NS.CODIGO_CLIENTE, NS.SEQUENCIAL_TRANSPORTADORA, NS.TIPO_FRETE, NS.FRETE,\n"
    "       NS.ALIQUOTA_FRETE, NS.OBSERVACOES, NS.OBSERVACOES_CORPO,\n"
    "       NS.SEQUENCIAL_CATEGORIA_PEDIDO, NS.SELO_FISCAL, NS.SELO_FISCAL_NUMERO,\n"
    "       NS.SELO_FISCAL_DIGITO, NS.SELO_FISCAL_SERIE, NS.SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
    "       NS.ID_NOTA_FISCAL, NS.ORIGEM,\n"
    "       PD.NUMERO_PEDIDO, NVL(PD.MERCADO, 'I') TIPO_MERCADO,\n"
    "       SUBSTR(VORTA_VEN.CODIGO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA), 1, 20) "
    "CODIGO_NATUREZA_OPERACAO,\n"
    "       SUBSTR(VORTA_VEN.DESCRICAO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA), 1, 20) "
    "DESCRICAO_NATUREZA_OPERACAO,\n"
    "       CP.DESCRICAO DESCRICAO_CATEGORIA, CP.OPERACAO OPERACAO_PEDIDO,\n"
    "       CP.SERIE SERIE_CATEGORIA, CP.ESPECIE ESPECIE_CATEGORIA, "
    "CP.GERA_DOC_SEM_VALIDADE_FISCAL,\n"
    "       TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, CL.RAZAO_SOCIAL, CL.NOME_FANTAZIA,\n"
    "       DECODE(NS.SITUACAO, 'G', 'Gerada', 'I', 'Impressa', 'C', 'Cancelada', 'R', "
    "'Denegada') DESCRICAO_SITUACAO,\n"
    "       DECODE(EC.TIPO, 'CO', 'Sim', 'Não') BOLETO,\n"
    "       DECODE(EC.TIPO, 'CA', 'Sim', 'Não') DUPLICATA,\n"
    "       (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA N2\n"
    "         WHERE N2.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    "           AND N2.SEQUENCIAL_NOTA_SAIDA > 0 AND NVL(N2.ORIGEM, 'A') <> 'M') LINHA,\n"
    "       (SELECT MAX(N2.NOTA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA N2\n"
    "         WHERE N2.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    "           AND N2.SEQUENCIAL_NOTA_SAIDA > 0 AND NVL(N2.ORIGEM, 'A') <> 'M') MAIOR_NOTA,\n"
    "       FU.ALTERAR_NOTA_SAIDA,\n"
    "       PA.CODIGO_PAIS, VORTA.SO_NUMERO(E.CNPJ) CNPJ, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
    "       E.SIF,\n"
    "       (SELECT COUNT(*) FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
    "         WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "           AND RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO) EXISTE_TITULO\n"
    "  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP,\n"
    "       VORTA_VEN.TRANSPORTADORA TR, VORTA_FIN.CLIENTE CL, VORTA_FIN.ESPECIE_COBRANCA EC,\n"
    "       VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS PA, VORTA_RH.FUNCIONARIO FU\n"
    " WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio\n"
    "   AND NS.SEQUENCIAL_NOTA_SAIDA > 0\n"
    "   AND NVL(NS.ORIGEM, 'A') <> 'M'\n"
    "   AND PD.SEQUENCIAL_PEDIDO (+) = NS.SEQUENCIAL_PEDIDO\n"
    "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) =\n"
    "       NVL(NS.SEQUENCIAL_CATEGORIA_PEDIDO, PD.SEQUENCIAL_CATEGORIA_PEDIDO)\n"
    "   AND TR.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA\n"
    "   AND CL.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE\n"
    "   AND EC.ID_ESPECIE_COBRANCA (+) = PD.ID_ESPECIE_COBRANCA\n"
    "   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
    "   AND PA.ID_PAIS (+) = E.ID_PAIS\n"
    "   AND FU.USERNAME = USER\n"
    " ORDER BY NS.NOTA_SAIDA";

// The note columns the list writes back, in the order of the statements.
// Columns other screens keep (the NF-e id, the origin) stay out, so that a
// volume or seal edit never writes back a value read before they changed it.
const char* const kColunas[] = {"NOTA_SAIDA",
                                "SEQUENCIAL_PEDIDO",
                                "CODIGO_EMPRESA",
                                "ESPECIE",
                                "SERIE",
                                "TOTAL_PRODUTOS",
                                "VALOR_TOTAL",
                                "QUANTIDADE_VOLUMES",
                                "ESPECIE_VOLUMES",
                                "MARCA",
                                "SITUACAO",
                                "SEQUENCIAL_ROMANEIO",
                                "PESO_LIQUIDO",
                                "PESO_BRUTO",
                                "CODIGO_CLIENTE",
                                "SEQUENCIAL_TRANSPORTADORA",
                                "TIPO_FRETE",
                                "FRETE",
                                "ALIQUOTA_FRETE",
                                "OBSERVACOES",
                                "OBSERVACOES_CORPO",
                                "SEQUENCIAL_CATEGORIA_PEDIDO",
                                "SELO_FISCAL",
                                "SELO_FISCAL_NUMERO",
                                "SELO_FISCAL_DIGITO",
                                "SELO_FISCAL_SERIE",
                                "SEQUENCIAL_CONDICAO_PAGAMENTO"};

// One row per prescription issue handed over in key 0. The quantity bought
// is the items' in the material's unit (the product's method: "E" divides by
// the box, else multiplies); the area it covers is that over the dose.
const char* const kReceituario =
    "SELECT /*PRG# 4405*/ E.NUMERO_RECEITUARIO, ART.NUMERO_ART, CL.RAZAO_SOCIAL CLIENTE,\n"
    "       'Nota Fiscal Nr. ' || NS.NOTA_SAIDA NOTA,\n"
    "       PRR.NOME || ' / ' || PRR.ENDERECO || ' - ' || PRR.CIDADE PROPRIEDADE,\n"
    "       CU.DESCRICAO CULTURA, PG.NOME_COMUM DIAGNOSTICO, R.NOME_COMERCIAL,\n"
    "       DECODE(NVL(R.DOSE, 0), 0, NULL,\n"
    "              ROUND(DECODE(PR.METODO_CONVERSAO,\n"
    "                           'E', I.QUANTIDADE / NVL(PR.QUANTIDADE_CAIXA, 1),\n"
    "                           I.QUANTIDADE * NVL(PR.QUANTIDADE_CAIXA, 1)) / R.DOSE, 6)) AREA,\n"
    "       R.UNIDADE_AREA, UA.DESCRICAO DESCRICAO_UNIDADE_AREA, R.DOSE, R.UNIDADE_DOSE,\n"
    "       R.NUMERO_APLICACOES, R.FORMULACAO, R.FORMA_APLICACAO,\n"
    "       DECODE(PR.METODO_CONVERSAO, 'E', I.QUANTIDADE / NVL(PR.QUANTIDADE_CAIXA, 1),\n"
    "              I.QUANTIDADE * NVL(PR.QUANTIDADE_CAIXA, 1)) TOTAL_COMPRA,\n"
    "       NVL(M.UNIDADE, PR.UNIDADE) UNIDADE_COMPRA, R.CONCENTRACAO, R.EPOCA_APLICACAO,\n"
    "       R.INTERVALO_SEGURANCA, R.MANUSEIO, R.RECOMENDACAO, A.NOME AGRONOMO,\n"
    "       A.ENDERECO || ' ' || A.BAIRRO || ' - ' || A.CIDADE || '/' || A.UF ENDERECO_AGRONOMO,\n"
    "       A.CPF, A.CREA, A.VISTO, NS.DATA_EMISSAO\n"
    "  FROM VORTA_AGR.EMISSAO_RECEITUARIO E, VORTA_AGR.AGRONOMO A, VORTA_AGR.AGRONOMO_ART ART,\n"
    "       VORTA_AGR.RECOMENDACAO_PRODUTO R, VORTA_AGR.CULTURA CU, VORTA_AGR.PRAGA PG,\n"
    "       VORTA_MAT.UNIDADE_MEDIDA UA, VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR,\n"
    "       VORTA_MAT.MATERIAL M, VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE CL,\n"
    "       VORTA_AGR.PROPRIEDADE_RURAL PRR\n"
    " WHERE E.ID_EMISSAO_RECEITUARIO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)\n"
    "   AND A.ID_AGRONOMO (+) = E.ID_AGRONOMO\n"
    "   AND ART.ID_AGRONOMO_ART (+) = E.ID_AGRONOMO_ART\n"
    "   AND R.ID_RECOMENDACAO_PRODUTO (+) = E.ID_RECOMENDACAO_PRODUTO\n"
    "   AND CU.ID_CULTURA (+) = R.ID_CULTURA\n"
    "   AND PG.ID_PRAGA (+) = R.ID_PRAGA\n"
    "   AND UA.CODIGO_UNIDADE_MEDIDA (+) = R.UNIDADE_AREA\n"
    "   AND I.ID_ITEM_SAIDA_PRODUTO = E.ID_ITEM_SAIDA_PRODUTO\n"
    "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND M.CODIGO_MATERIAL (+) = PR.CODIGO_MATERIAL\n"
    "   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND CL.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE\n"
    "   AND PRR.ID_PROPRIEDADE_RURAL (+) = NS.ID_PROPRIEDADE_RURAL\n"
    " ORDER BY NS.NOTA_SAIDA, E.NUMERO_RECEITUARIO";

// The notes of key 0 whose category (the note's, else its order's) asks
// for a document without fiscal validity.
const char* const kNotasDoc =
    "SELECT NS.SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.CATEGORIA_PEDIDO CP\n"
    " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)\n"
    "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO =\n"
    "       NVL(NS.SEQUENCIAL_CATEGORIA_PEDIDO,\n"
    "           (SELECT PD.SEQUENCIAL_CATEGORIA_PEDIDO FROM VORTA_VEN.PEDIDO PD\n"
    "             WHERE PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))\n"
    "   AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1";

// One row per note with everything the header and the transport block of the document need. The
// notes come from kNotasDoc, as they do for the titles, the items and the final marking, so all
// four work on the same set. Freight type 'C' becomes 1 and 'F' becomes 2, matching the legend
// printed on the form; other values stay blank.
std::string DocNotas() {
  return std::string(
             "SELECT /*PRG# 4405*/ NS.SEQUENCIAL_NOTA_SAIDA,\n"
             "       LPAD(TO_CHAR(NS.NOTA_SAIDA), 8, '0') NUMERO, NS.SERIE, NS.DATA_EMISSAO,\n"
             "       NS.DATA_SAIDA, TO_CHAR(SYSDATE, 'HH24:MI') HORA_SAIDA,\n"
             "       E.RAZAO_SOCIAL NOME_EMPRESA,\n"
             "       DECODE(E.NUMERO, NULL, E.ENDERECO, E.ENDERECO || ', ' || E.NUMERO) "
             "ENDERECO_EMPRESA,\n"
             "       'CEP ' || E.CEP || '  ' || E.CIDADE || ' - ' || E.UF CIDADE_EMPRESA,\n"
             "       'Fone ' || E.TELEFONE || '    Fax ' || E.FAX FONE_EMPRESA,\n"
             "       'Site ' || E.HOME_PAGE SITE_EMPRESA,\n"
             "       CL.RAZAO_SOCIAL, CL.CGC CNPJ_CPF, CL.ENDERECO, CL.BAIRRO, CL.CEP, CL.CIDADE,\n"
             "       CL.TELEFONE, CL.UF, CL.INSCRICAO_ESTADUAL,\n"
             "       T.RAZAO_SOCIAL NOME_TRANSPORTADORA, T.CGC CNPJ_TRANSPORTADORA,\n"
             "       ET.ENDERECO ENDERECO_TRANSPORTADORA, ET.CIDADE CIDADE_TRANSPORTADORA,\n"
             "       ET.UF UF_TRANSPORTADORA, ET.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,\n"
             "       DECODE(NS.TIPO_FRETE, 'C', 1, 'F', 2) TIPO_FRETE, RO.PLACA_VEICULO,\n"
             "       RO.UF_PLACA, NS.QUANTIDADE_VOLUMES, NS.ESPECIE_VOLUMES, NS.MARCA,\n"
             "       NS.PESO_BRUTO, NS.PESO_LIQUIDO, NS.TOTAL_PRODUTOS, NS.VALOR_TOTAL\n"
             "  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIS.EMPRESA E, VORTA_FIN.CLIENTE CL,\n"
             "       VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.ENTIDADE ET, VORTA_VEN.ROMANEIO RO\n"
             " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (") +
         kNotasDoc +
         ")\n"
         "   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
         "   AND CL.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE\n"
         "   AND T.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA\n"
         "   AND ET.ID_ENTIDADE (+) = T.ID_ENTIDADE\n"
         "   AND RO.SEQUENCIAL_ROMANEIO (+) = NS.SEQUENCIAL_ROMANEIO\n"
         " ORDER BY NS.NOTA_SAIDA";
}

// Writes all listed columns, not just the changed ones, so a column in kColunas must also be
// selected by kNotaFiscal; otherwise there is no field to fill its parameter. The dates are
// truncated to the day. The row is found by the key it had when read, the OLD_ parameter.
std::string UpdateNota() {
  std::string sql =
      "UPDATE VORTA_MAT.NOTA_SAIDA SET\n  SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA";
  for (const char* c : kColunas) sql += std::string(",\n  ") + c + " = :" + c;
  sql += ",\n  DATA_EMISSAO = TRUNC(:DATA_EMISSAO),\n  DATA_SAIDA = TRUNC(:DATA_SAIDA)";
  sql += "\nWHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA";
  return sql;
}

// Uses the same column list as the update, so a column added to kColunas reaches both statements.
// Names and parameters are built in one loop, which keeps the two lists in step.
std::string InsertNota() {
  std::string cols = "SEQUENCIAL_NOTA_SAIDA", vals = ":SEQUENCIAL_NOTA_SAIDA";
  for (const char* c : kColunas) {
    cols += std::string(", ") + c;
    vals += std::string(", :") + c;
  }
  return "INSERT INTO VORTA_MAT.NOTA_SAIDA (" + cols + ", DATA_EMISSAO, DATA_SAIDA)\nVALUES (" +
         vals + ", TRUNC(:DATA_EMISSAO), TRUNC(:DATA_SAIDA))";
}

// ---- what the print layouts read -------------------------------------------------

// Address data come from the client's entity under the entity calculation
// methods, else from the client; a foreign client ("EX") gets blanks.
std::string DadoCliente(const char* entidade, const char* cliente, const char* nome) {
  // For the tax number, called with CNPJ_CPF, CGC and CNPJ_CPF, this reads EN.CNPJ_CPF under
  // 'METODO_C' or 'METODO_F' and CL.CGC otherwise. Entity and client are passed separately because
  // their columns can differ in name. The foreign client gets one blank, not null.
  return std::string(
             "       DECODE(CL.UF, 'EX', ' ', DECODE(CFG.CALCULO_FATURAMENTO, 'METODO_C', EN.") +
         entidade + ", 'METODO_F', EN." + entidade + ", CL." + cliente + ")) " + nome;
}

// Selects all notes: the WHERE holds joins only, so whoever prints must append a restriction,
// which can start with AND. CONFIG_VORTA is joined without a condition and has to hold exactly one
// row; two rows would print each note twice. FormCreate keeps the unrestricted text in
// sql_impressao.
std::string ImprimeNota() {
  std::string sql =
      "SELECT /*PRG# 4405*/ NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SERIE, NS.ESPECIE,\n"
      "       NS.CODIGO_EMPRESA, NS.SEQUENCIAL_PEDIDO, NS.SEQUENCIAL_ROMANEIO,\n"
      "       NS.DATA_EMISSAO, NS.DATA_SAIDA, TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_SAIDA,\n"
      "       NS.TOTAL_PRODUTOS, NS.VALOR_TOTAL, NS.OBSERVACOES, NS.OBSERVACOES_CORPO,\n"
      "       NS.QUANTIDADE_VOLUMES, NS.ESPECIE_VOLUMES, NS.MARCA, NS.PESO_LIQUIDO,\n"
      "       NS.PESO_BRUTO, NS.FRETE, NS.ALIQUOTA_FRETE, NS.TIPO_FRETE,\n"
      "       DECODE(NS.TIPO_FRETE, 'C', '1', '2') FRETE_CONTA, NS.SELO_FISCAL,\n"
      "       NS.SELO_FISCAL_NUMERO, NS.SELO_FISCAL_DIGITO, NS.SELO_FISCAL_SERIE,\n"
      "       CPG.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, CPG.TOTAL_DIAS,\n"
      "       CL.CODIGO_CLIENTE, CL.RAZAO_SOCIAL, CL.NOME_FANTAZIA, CL.ENDERECO_COBRANCA,\n";
  sql += DadoCliente("ENDERECO", "ENDERECO", "ENDERECO") + ",\n";
  sql += DadoCliente("BAIRRO", "BAIRRO", "BAIRRO") + ",\n";
  sql += DadoCliente("CNPJ_CPF", "CGC", "CNPJ_CPF") + ",\n";
  sql += DadoCliente("INSCRICAO_ESTADUAL", "INSCRICAO_ESTADUAL", "INSCRICAO_ESTADUAL") + ",\n";
  sql += DadoCliente("TELEFONE", "TELEFONE", "TELEFONE") + ",\n";
  sql += DadoCliente("CIDADE", "CIDADE", "CIDADE") + ",\n";
  sql += DadoCliente("CEP", "CEP", "CEP") + ",\n";
  sql += DadoCliente("UF", "UF", "UF") + ",\n";
  // Tax and item sums are subqueries, not joins, so that a note with several tax lines or items
  // still gives one row. Each sum falls back to 0. A note without a carrier, or with one that has
  // no name, prints 'O PROPRIO'.
  sql +=
      "       NVL(TR.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,\n"
      "       TR.CGC CGC_TRANSPORTADORA, RO.PLACA_VEICULO, RO.UF_PLACA,\n"
      "       PD.NUMERO_PEDIDO, PD.PEDIDO_CLIENTE, PD.CODIGO_REPRESENTANTE,\n"
      "       PD.OBSERVACAO_NOTA, PD.DESCONTO, PD.VALOR_FRETE, PD.ORDEM_CARREGAMENTO,\n"
      "       (SELECT MIN(P2.ORDEM_CARREGAMENTO) FROM VORTA_VEN.PEDIDO P2\n"
      "         WHERE P2.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO) MENOR_ORDEM_CARREGAMENTO,\n"
      "       RE.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,\n"
      "       VORTA_VEN.CODIGO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
      "       VORTA_VEN.DESCRICAO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
      "       (SELECT NVL(SUM(T.BASE_CALCULO), 0) FROM VORTA_FIS.TRIBUTACAO_SAIDA T\n"
      "         WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
      "           AND T.TIPO_IMPOSTO = 1 AND T.TIPO_TRIBUTACAO = 1) BASE_ICMS,\n"
      "       (SELECT NVL(SUM(T.VALOR_IMPOSTO), 0) FROM VORTA_FIS.TRIBUTACAO_SAIDA T\n"
      "         WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
      "           AND T.TIPO_IMPOSTO = 1 AND T.TIPO_TRIBUTACAO = 1) VALOR_ICMS,\n"
      "       (SELECT NVL(SUM(I.VALOR_IPI), 0) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I\n"
      "         WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) VALOR_IPI,\n"
      "       (SELECT NVL(SUM(T.BASE_CALCULO), 0) FROM VORTA_FIS.TRIBUTACAO_SAIDA T\n"
      "         WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
      "           AND T.TIPO_IMPOSTO = 1 AND T.TIPO_TRIBUTACAO = 2) BASE_SUBSTITUICAO,\n"
      "       (SELECT NVL(SUM(T.VALOR_IMPOSTO), 0) FROM VORTA_FIS.TRIBUTACAO_SAIDA T\n"
      "         WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
      "           AND T.TIPO_IMPOSTO = 1 AND T.TIPO_TRIBUTACAO = 2) VALOR_SUBSTITUICAO,\n"
      "       CP.DESCRICAO DESCRICAO_CATEGORIA, CP.OPERACAO OPERACAO_PEDIDO,\n"
      "       CP.SERIE SERIE_CATEGORIA, CP.ESPECIE ESPECIE_CATEGORIA, CP.VENCIMENTO_NOTA,\n"
      "       SE.DESCRICAO SETOR_ENTREGA\n"
      "  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP,\n"
      "       VORTA_VEN.CONDICAO_PAGAMENTO CPG, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN,\n"
      "       VORTA_VEN.TRANSPORTADORA TR, VORTA_VEN.ROMANEIO RO, VORTA_FIN.REPRESENTANTE RE,\n"
      "       VORTA_VEN.SETOR_ENTREGA SE, VORTA.CONFIG_VORTA CFG\n"
      " WHERE PD.SEQUENCIAL_PEDIDO (+) = NS.SEQUENCIAL_PEDIDO\n"
      "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "   AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = NS.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
      "   AND EN.ID_ENTIDADE (+) = CL.ID_ENTIDADE\n"
      "   AND TR.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA\n"
      "   AND RO.SEQUENCIAL_ROMANEIO (+) = NS.SEQUENCIAL_ROMANEIO\n"
      "   AND RE.CODIGO_REPRESENTANTE (+) = PD.CODIGO_REPRESENTANTE\n"
      "   AND SE.ID_SETOR_ENTREGA (+) = RO.ID_SETOR_ENTREGA";
  return sql;
}

// The note's items; `peso` is the weight column, `total` the line total.
std::string ItemNota(const std::string& peso, const std::string& total, bool somas) {
  // Weight and line total are handed in as SQL expressions because the layouts bill differently;
  // they may use the aliases I, IP and PR of the FROM clause below. The ICMS rate is a MAX in a
  // subquery, so a product without a rate for the client's state still prints, with a blank rate,
  // and several matching rates do not repeat the line.
  std::string sql =
      "SELECT /*PRG# 4405*/ PR.CODIGO_PRODUTO,\n"
      "       DECODE(PR.TIPO_FRETE, 'F', 2, 'S', 3, 1) TIPO_FRETE,\n"
      "       SUBSTR(DECODE(CL.UF, 'EX', PR.DESCRICAO_EXPORTACAO, PR.DESCRICAO_FATURAMENTO), 1, 50)"
      " DESCRICAO,\n"
      "       " +
      peso +
      " PESO,\n"
      "       I.CODIGO_SITUACAO_TRIBUTARIA, PR.UNIDADE, I.QUANTIDADE, I.VALOR_UNITARIO,\n"
      "       " +
      total +
      " VALOR_TOTAL,\n"
      "       (SELECT MAX(G.ALIQUOTA_ICMS) FROM VORTA_VEN.ITEM_GRUPO_ICMS G\n"
      "         WHERE G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
      "           AND G.DESTINO = CL.UF\n"
      "           AND G.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO) "
      "ALIQUOTA_ICMS,\n"
      "       I.VALOR_IPI, I.ALIQUOTA_IPI, PR.NBM, PR.CLASSIFICACAO_FISCAL";
  // Item count and product total are repeated on each row, so a layout can read them from
  // whichever row it stands on.
  if (somas)
    sql +=
        ",\n       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I2\n"
        "         WHERE I2.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) QUANTIDADE_ITENS,\n"
        "       NS.TOTAL_PRODUTOS";
  // The order item is an outer join because a note added by hand may have no order; kDescontoItem
  // then counts the missing discount as 0 and the line keeps its full value.
  sql +=
      "\n  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR, VORTA_VEN.ITEM_PEDIDO IP,\n"
      "       VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE CL\n"
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      "   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "   AND IP.SEQUENCIAL_ITEM_PEDIDO (+) = I.SEQUENCIAL_ITEM_PEDIDO\n"
      "   AND CL.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE\n"
      " ORDER BY PR.CODIGO_PRODUTO";
  return sql;
}

// The weight is the sum over the item's lots. An item without lots weighs 0, and an expression
// that multiplies this weight by the price gives 0 too.
const char* const kPesoLotes =
    "(SELECT NVL(SUM(L.PESO), 0) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE L\n"
    "         WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)";

// The discount of the order item is a percentage of the line.
const char* const kDescontoItem = " * (1 - NVL(IP.DESCONTO, 0) / 100)";

// The due date printed: the original one when the collection species bills
// by it ('O'), else the current one.
const char* const kVencimento =
    "DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', NVL(T.DATA_VENCIMENTO_ORIGINAL, "
    "T.DATA_VENCIMENTO), T.DATA_VENCIMENTO)";

// The common end of the title statements: the caller puts its SELECT list in front and its ORDER
// BY behind. The alias EC has to stay, because kVencimento reads the collection species through
// it; the outer join keeps titles that have none.
const char* const kTitulosDaNota =
    "  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,\n"
    "       VORTA_FIN.ESPECIE_COBRANCA EC\n"
    " WHERE RT.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA\n";

// The order's titles of this note or of no note get the note number
// followed by what their old number had from its first '-'.
std::string RenumeraTitulos(const char* filtro) {
  // For note 1203 the title '815-2' becomes '1203-2', so the instalment survives. A title without
  // '-' gives INSTR 0 and a null suffix, which Oracle concatenates as nothing: '815' becomes
  // '1203'. `filtro` is added to the WHERE before the closing semicolon and must therefore start
  // with AND.
  return std::string(
             "  UPDATE VORTA_FIN.TITULO_RECEBER T\n"
             "     SET T.NUMERO_TITULO = TO_CHAR(:nota) ||\n"
             "         DECODE(INSTR(T.NUMERO_TITULO, '-'), 0, NULL,\n"
             "                SUBSTR(T.NUMERO_TITULO, INSTR(T.NUMERO_TITULO, '-')))\n"
             "   WHERE T.SEQUENCIAL_TITULO_RECEBER IN\n"
             "         (SELECT RT.SEQUENCIAL_TITULO_RECEBER\n"
             "            FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
             "           WHERE RT.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
             "             AND (RT.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
             "                  OR RT.SEQUENCIAL_NOTA_SAIDA IS NULL))") +
         filtro + ";\n";
}

// Builds the PL/SQL block that marks one note printed under its final number and carries that
// number to order, titles and sequence. The complete form takes series and species from
// parameters; the short one sets series '1', leaves the species and skips titles that are
// advances. The block ends in COMMIT, so running it also commits whatever else is pending on the
// session.
std::string AtualizaNota(bool completa) {
  std::string sql = "BEGIN\n";
  sql += completa
             ? "  UPDATE VORTA_MAT.NOTA_SAIDA\n"
               "     SET SITUACAO = 'I', SERIE = :serie, ESPECIE = :especie, NOTA_SAIDA = :nota\n"
               "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;\n"
             : "  UPDATE VORTA_MAT.NOTA_SAIDA\n"
               "     SET SITUACAO = 'I', SERIE = '1', NOTA_SAIDA = :nota\n"
               "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;\n";
  sql +=
      "  UPDATE VORTA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE\n"
      "   WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;\n";
  sql += RenumeraTitulos(completa ? "" : "\n     AND NVL(T.TITULO_ADIANTAMENTO, 0) = 0");
  // The number just used becomes the company's last one. b_imprime_notaClick proposes the next
  // number from this table for companies outside FRIG and SOAP, so a print that skipped this step
  // would propose the same number again.
  sql +=
      "  UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota\n"
      "   WHERE CODIGO_EMPRESA = :empresa;\n";
  // The current account entries of the note receive its new number as document. Null is compared
  // as a blank, so entries without a document are updated as well, while those that already hold
  // the number are left alone.
  if (completa)
    sql +=
        "  UPDATE VORTA_VEN.CONTA_CORRENTE_ENTIDADE SET DOCUMENTO = TO_CHAR(:nota)\n"
        "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
        "     AND NVL(DOCUMENTO, ' ') <> TO_CHAR(:nota);\n";
  return sql + "  COMMIT;\nEND;";
}

// Duplicatas: the receivable titles of collection species 'CA' with their
// note, client and city.
std::string Duplicata(const char* restricao, const std::string& vencimento = "T.DATA_VENCIMENTO",
                      const char* especie = "   AND EC.TIPO = 'CA'\n") {
  // `restricao` follows the last join condition, so it must begin with AND if it restricts, and it
  // may carry the ORDER BY. `especie` replaces the 'CA' condition as a whole and needs its own
  // line end, because the next condition is appended straight after it. A note with three titles
  // gives three rows.
  return "SELECT /*PRG# 4405*/ T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.PARCELA,\n"
         "       T.DATA_EMISSAO, " +
         vencimento +
         " DATA_VENCIMENTO, T.VALOR, NS.SEQUENCIAL_NOTA_SAIDA,\n"
         "       NS.NOTA_SAIDA, NS.DATA_EMISSAO DATA_EMISSAO_NOTA, NS.VALOR_TOTAL,\n"
         "       CL.CODIGO_CLIENTE, CL.RAZAO_SOCIAL, CL.CGC, CL.INSCRICAO_ESTADUAL,\n"
         "       CL.ENDERECO, CL.ENDERECO_COBRANCA, CL.BAIRRO, CL.CEP, CL.CIDADE, CL.UF\n"
         "  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,\n"
         "       VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE CL\n"
         " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
         "   AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA\n"
         "   AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n" +
         especie + "   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE" + restricao;
}

// Stands in for titles that do not exist: one instalment over the note's full value, due at the
// issue date plus the payment term's days. Issued on 10 March with 28 days it falls due on 7
// April; without a term it is due on the issue date. The columns are those of Duplicata except
// SEQUENCIAL_TITULO_RECEBER, and notes that have titles are excluded.
const char* const kDuplicataSemTitulo =
    "SELECT /*PRG# 4405*/ NS.SEQUENCIAL_NOTA_SAIDA, TO_CHAR(NS.NOTA_SAIDA) NUMERO_TITULO,\n"
    "       1 PARCELA, NS.DATA_EMISSAO, NS.DATA_EMISSAO + NVL(CPG.TOTAL_DIAS, 0) "
    "DATA_VENCIMENTO,\n"
    "       NS.VALOR_TOTAL VALOR, NS.NOTA_SAIDA, NS.DATA_EMISSAO DATA_EMISSAO_NOTA,\n"
    "       NS.VALOR_TOTAL, CL.CODIGO_CLIENTE, CL.RAZAO_SOCIAL, CL.CGC, CL.INSCRICAO_ESTADUAL,\n"
    "       CL.ENDERECO, CL.ENDERECO_COBRANCA, CL.BAIRRO, CL.CEP, CL.CIDADE, CL.UF\n"
    "  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.CONDICAO_PAGAMENTO CPG, VORTA_FIN.CLIENTE CL\n"
    " WHERE CPG.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = NS.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "   AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
    "                    WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)";

// The ICMS-group observations of the note's products for the client's state,
// on one line and cut to what the layout's box holds; some layouts print the
// note's own observations with them.
std::string ObservacaoIcms(int largura, const std::string& nota, bool comObservacoesDaNota) {
  // `largura` is the number of characters kept; 145 produces ", 1, 145)", the tail of the SUBSTR
  // in both halves of the statement.
  const std::string corte = ", 1, " + std::to_string(largura) + ")";
  // Carriage returns vanish and line feeds turn into blanks, so "A\r\nB" prints as "A B". The cut
  // comes before DISTINCT: two texts that agree in their first `largura` characters appear once.
  // `nota` is the name of the parameter, not the note's key.
  std::string sql =
      "SELECT /*PRG# 4405*/ DISTINCT SUBSTR(REPLACE(REPLACE(G.OBSERVACAO, CHR(13), ''), "
      "CHR(10), ' ')" +
      corte +
      " OBSERVACAO\n"
      "  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR, VORTA_VEN.ITEM_GRUPO_ICMS G,\n"
      "       VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE CL\n"
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = :" +
      nota +
      "\n"
      "   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
      "   AND G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
      "   AND G.DESTINO = CL.UF\n"
      "   AND G.OBSERVACAO IS NOT NULL";
  // UNION, unlike UNION ALL, drops equal rows, so a note observation that repeats the text of a
  // group is printed once. Both halves use the same parameter name, which the caller has to bind
  // to the note's key.
  if (comObservacoesDaNota)
    sql +=
        "\nUNION\n"
        "SELECT SUBSTR(REPLACE(REPLACE(NS.OBSERVACOES, CHR(13), ''), CHR(10), ' ')" +
        corte +
        "\n"
        "  FROM VORTA_MAT.NOTA_SAIDA NS\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :" +
        nota +
        "\n"
        "   AND NS.OBSERVACOES IS NOT NULL";
  return sql;
}

// Tax substitution of each item: the line's ICMS base (after its reduction)
// grown by the group's added-value margin (after the ST reduction), taxed at
// the internal rate, less the ICMS of the operation itself.
const char* const kItemPedido =
    "SELECT /*PRG# 4405*/ PR.CODIGO_PRODUTO, I.QUANTIDADE, I.PESO, I.VALOR_UNITARIO,\n"
    "       ROUND(I.PESO * I.VALOR_UNITARIO, 2) VALOR_TOTAL, G.ALIQUOTA_ICMS,\n"
    "       G.MARGEM_VALOR_AGREGADO, G.ALIQUOTA_INTERNA,\n"
    "       ROUND(I.PESO * I.VALOR_UNITARIO * (1 - NVL(G.REDUCAO_BASE_ICMS_ST, 0) / 100) *\n"
    "             (1 + NVL(G.MARGEM_VALOR_AGREGADO, 0) / 100), 2) BASE_ICMS_ST,\n"
    "       GREATEST(ROUND(I.PESO * I.VALOR_UNITARIO * (1 - NVL(G.REDUCAO_BASE_ICMS_ST, 0) / 100) "
    "*\n"
    "                      (1 + NVL(G.MARGEM_VALOR_AGREGADO, 0) / 100) *\n"
    "                      NVL(G.ALIQUOTA_INTERNA, 0) / 100 -\n"
    "                      I.PESO * I.VALOR_UNITARIO * (1 - NVL(G.REDUCAO_BASE_ICMS, 0) / 100) *\n"
    "                      NVL(G.ALIQUOTA_ICMS, 0) / 100, 2), 0) VALOR_ICMS_ST\n"
    "  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR, VORTA_MAT.NOTA_SAIDA NS,\n"
    "       VORTA_FIN.CLIENTE CL, VORTA_VEN.ITEM_GRUPO_ICMS G\n"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "   AND G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
    "   AND G.DESTINO = CL.UF\n"
    "   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    " ORDER BY PR.CODIGO_PRODUTO";

// Gives a row only when the note's freight type is the one asked for, so an empty result means the
// other type. The price is looked up by the client's city and state and the note's company; where
// none is registered it reads 0 and the note still appears.
const char* const kFrete =
    "SELECT /*PRG# 4405*/ NS.FRETE, NS.ALIQUOTA_FRETE, NS.TIPO_FRETE, NVL(PF.PRECO, 0) PRECO\n"
    "  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE CL, VORTA_PEC.PRECO_FRETE PF\n"
    " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "   AND NS.TIPO_FRETE = :tipo_frete\n"
    "   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "   AND PF.CIDADE_DESTINO (+) = CL.CIDADE\n"
    "   AND PF.UF_DESTINO (+) = CL.UF\n"
    "   AND PF.CODIGO_EMPRESA (+) = NS.CODIGO_EMPRESA";

// One row per freight class of the products: 'F' is 2, 'S' is 3 and everything else 1. Two 'F'
// items and one without a class give the rows 1 with count 1 and 2 with count 2, in that order.
// The class expression is repeated in GROUP BY because Oracle does not take the alias there.
const char* const kNotaFarinha =
    "SELECT /*PRG# 4405*/ DECODE(PR.TIPO_FRETE, 'F', 2, 'S', 3, 1) TIPO_FRETE,\n"
    "       ROUND(SUM(I.PESO * I.VALOR_UNITARIO), 2) TOTAL, NS.ALIQUOTA_FRETE,\n"
    "       COUNT(*) QUANTIDADE\n"
    "  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR, VORTA_MAT.NOTA_SAIDA NS\n"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " GROUP BY DECODE(PR.TIPO_FRETE, 'F', 2, 'S', 3, 1), NS.ALIQUOTA_FRETE\n"
    " ORDER BY 1";

// The sums run over every note handed over in CLAUSULA_IN key 0, whatever
// row they are read on; an exported client gives no documents.
const char* const kExportacaoFrete =
    "SELECT /*PRG# 4405*/ NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO,\n"
    "       NS.VALOR_TOTAL, NS.PESO_LIQUIDO, NS.PESO_BRUTO, NS.QUANTIDADE_VOLUMES,\n"
    "       DECODE(NS.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,\n"
    "       CL.RAZAO_SOCIAL, CL.ENDERECO, CL.BAIRRO, CL.CEP, CL.CIDADE,\n"
    "       DECODE(CL.UF, 'EX', NULL, CL.CGC) CGC,\n"
    "       DECODE(CL.UF, 'EX', NULL, CL.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL,\n"
    "       DECODE(CL.UF, 'EX', NULL, CL.UF) UF,\n"
    "       TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, TR.CGC CGC_TRANSPORTADORA,\n"
    "       (SELECT NVL(SUM(N2.VALOR_TOTAL), 0) FROM VORTA_MAT.NOTA_SAIDA N2\n"
    "         WHERE N2.SEQUENCIAL_NOTA_SAIDA IN\n"
    "               (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)) SOMA_VALOR_TOTAL,\n"
    "       (SELECT NVL(SUM(N2.PESO_LIQUIDO), 0) FROM VORTA_MAT.NOTA_SAIDA N2\n"
    "         WHERE N2.SEQUENCIAL_NOTA_SAIDA IN\n"
    "               (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)) SOMA_PESO_LIQUIDO\n"
    "  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE CL, VORTA_VEN.TRANSPORTADORA TR\n"
    " WHERE CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "   AND TR.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA";

// The sum is a single row even when key 0 is empty; NVL turns the null of an empty sum into 0.
const char* const kSomaPesoNotas =
    "SELECT /*PRG# 4405*/ NVL(SUM(I.PESO), 0) PESO\n"
    "  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I\n"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)";

}  // namespace

// The order of construction matters: the menu entries keep pointers to the buttons, the data
// source needs the list query, and the grid needs data source and menu. No list is opened here,
// because the romaneio is known only in FormShow.
TF_Nota_Faturada::TF_Nota_Faturada(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Notas Faturadas";
  Width = 900;
  Height = 500;

  // The base's own buttons and menu entries are hidden; the ones created below replace them and
  // apply the rules of notes.
  for (TSpeedButton* b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print}) b->SetVisible(false);
  for (TMenuItem* m : {Novo1, Altera1, Exclui1, Filtro1, Imprime1}) m->Visible = false;

  auto botao = [this](const char* name, const char* caption,
                      void (TF_Nota_Faturada::*handler)(TObject*)) {
    // BotaoPlano puts the button on the tool bar and ties it to a method of this class. The
    // members are kept because AfterScroll and FormShow switch the buttons by name.
    TSpeedButton* b = BotaoPlano(this, ToolBar1, name, caption, handler);
    b->ShowHint = true;
    return b;
  };
  b_imprime_nota = botao("b_imprime_nota", "&Nota Fiscal", &TF_Nota_Faturada::b_imprime_notaClick);
  b_imprime_boleto = botao("b_imprime_boleto", "&Boleto", &TF_Nota_Faturada::b_imprime_boletoClick);
  b_imprime_duplicata =
      botao("b_imprime_duplicata", "&Duplicata", &TF_Nota_Faturada::b_imprime_duplicataClick);
  b_Selecionar = botao("b_Selecionar", "Selecionar &Todos", &TF_Nota_Faturada::b_SelecionarClick);
  b_volumes = botao("b_volumes", "&Alterar Volumes", &TF_Nota_Faturada::b_volumesClick);
  b_Exportacao_Frete =
      botao("b_Exportacao_Frete", "CTRC", &TF_Nota_Faturada::b_Exportacao_FreteClick);
  SpeedButton2 = botao("SpeedButton2", "Alterar Obs", &TF_Nota_Faturada::SpeedButton2Click);
  SpeedButton1 = botao("SpeedButton1", "Liberar Notas", &TF_Nota_Faturada::SpeedButton1Click);
  b_ordem_entrega =
      botao("b_ordem_entrega", "&Ordem Entrega", &TF_Nota_Faturada::b_ordem_entregaClick);
  B_Desfazer = botao("B_Desfazer", "&Desfazer", &TF_Nota_Faturada::B_DesfazerClick);
  B_Desfazer->Hint = "Exclui as Notas Fiscais geradas e volta a situação do Pedido para Aprovado.";
  b_Adiciona = botao("b_Adiciona", "&Adiciona", &TF_Nota_Faturada::b_AdicionaClick);
  b_modifica = botao("b_modifica", "&Modifica", &TF_Nota_Faturada::b_modificaClick);
  b_excluir = botao("b_excluir", "&Exclui", &TF_Nota_Faturada::b_excluirClick);
  b_Cancelar = botao("b_Cancelar", "&Cancela", &TF_Nota_Faturada::b_CancelarClick);
  b_receituario = botao("b_receituario", "&Receituário", &TF_Nota_Faturada::b_receituarioClick);

  // The grid's menu acts only through a button that is visible and enabled.
  PopupMenu2 = make<TPopupMenu>(this, "PopupMenu2");
  // The button is captured by value, so it must already exist when the entry is made. Testing the
  // button at click time lets the entry follow its state even where the entry's own Enabled flag
  // was not updated.
  auto item = [this](const char* name, const char* caption, TSpeedButton* b) {
    auto* m = make<TMenuItem>(this, name);
    m->Caption = caption;
    m->OnClick = [b](TObject*) {
      if (b->Visible() && b->Enabled()) b->Click();
    };
    PopupMenu2->Add(m);
    return m;
  };
  NotaFiscal1 = item("NotaFiscal1", "&Nota Fiscal", b_imprime_nota);
  Boleto1 = item("Boleto1", "&Boleto", b_imprime_boleto);
  Duplicata1 = item("Duplicata1", "&Duplicata", b_imprime_duplicata);
  SelecionarTodos1 = item("SelecionarTodos1", "Selecionar &Todos", b_Selecionar);
  Adiciona1 = item("Adiciona1", "&Adiciona", b_Adiciona);
  Modifica1 = item("Modifica1", "&Modifica", b_modifica);
  Exclui2 = item("Exclui2", "&Exclui", b_excluir);
  Cancela1 = item("Cancela1", "&Cancela", b_Cancelar);

  // Datasets.
  Q_Nota_Fiscal = QueryDaTela(this, "Q_Nota_Fiscal", kNotaFiscal);
  // Posted rows stay in the client's cache until Q_Nota_FiscalAfterPost applies them.
  Q_Nota_Fiscal->CachedUpdates = true;
  // The list joins many tables, so the dataset cannot derive its own updates. These three
  // statements touch NOTA_SAIDA alone; columns from the joins, such as BOLETO or RAZAO_SOCIAL, can
  // be set in the row but are not stored.
  Upd_Nota_Fiscal = make<TUpdateSQL>(this, "Upd_Nota_Fiscal");
  Upd_Nota_Fiscal->SQL(TUpdateKind::ukModify).SetText(UpdateNota());
  Upd_Nota_Fiscal->SQL(TUpdateKind::ukInsert).SetText(InsertNota());
  Upd_Nota_Fiscal->SQL(TUpdateKind::ukDelete)
      .SetText(
          "DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = "
          ":OLD_SEQUENCIAL_NOTA_SAIDA");
  Q_Nota_Fiscal->UpdateObject = Upd_Nota_Fiscal;
  Q_Nota_Fiscal->AfterScroll = [this](TDataSet& ds) { Q_Nota_FiscalAfterScroll(ds); };
  Q_Nota_Fiscal->AfterInsert = [this](TDataSet& ds) { Q_Nota_FiscalAfterInsert(ds); };
  Q_Nota_Fiscal->BeforePost = [this](TDataSet& ds) { Q_Nota_FiscalBeforePost(ds); };
  Q_Nota_Fiscal->AfterPost = [this](TDataSet& ds) { Q_Nota_FiscalAfterPost(ds); };
  Q_Nota_Fiscal->BeforeDelete = [this](TDataSet& ds) { Q_Nota_FiscalBeforeDelete(ds); };
  Q_Nota_Fiscal->AfterDelete = [this](TDataSet& ds) { Q_Nota_FiscalAfterDelete(ds); };
  DS_Nota_Fiscal = make<TDataSource>(this, "DS_Nota_Fiscal");
  DS_Nota_Fiscal->SetDataSet(Q_Nota_Fiscal);

  // Cancelled and denied notes count neither in this total nor in the weight below. The sum is
  // null when no note is left.
  Q_Total = QueryDaTela(this, "Q_Total",
                        "SELECT /*PRG# 4405*/ SUM(VALOR_TOTAL) TOTAL FROM VORTA_MAT.NOTA_SAIDA\n"
                        " WHERE SEQUENCIAL_ROMANEIO = :romaneio\n"
                        "   AND SEQUENCIAL_NOTA_SAIDA > 0\n"
                        "   AND SITUACAO NOT IN ('C', 'R')");
  Q_Peso_Romaneio = QueryDaTela(this, "Q_Peso_Romaneio",
                                "SELECT /*PRG# 4405*/ NVL(SUM(I.PESO), 0) PESO\n"
                                "  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_MAT.NOTA_SAIDA NS\n"
                                " WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
                                "   AND NS.SEQUENCIAL_ROMANEIO = :romaneio\n"
                                "   AND NS.SITUACAO NOT IN ('C', 'R')");
  // Bound to the invoicing company in FormShow. Its seal flag, its series for new notes and its
  // lock on diverging titles are used in this class, so it must be open before any of them is
  // asked.
  Q_Parametros = QueryDaTela(
      this, "Q_Parametros",
      "SELECT /*PRG# 4405*/ IMPRIME_FRETE_NOTA, UTILIZA_SELO_FISCAL, PERCENTUAL_BASE, SERIE,\n"
      "       IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA, DESCONTO_FRETE_ITEM, CFOP_FRETE_DE,\n"
      "       CFOP_FRETE_FE, FORNECEDOR_FRETE, TRAVAR_FAT_VALOR_DIVERGENTE\n"
      "  FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa");
  Q_ItemPedidoLote = QueryDaTela(
      this, "Q_ItemPedidoLote",
      "SELECT /*PRG# 4405*/ COUNT(*) QUANTIDADE\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD\n"
      " WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
      "   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
      "   AND PD.SEQUENCIAL_ROMANEIO = :romaneio");
  Q_VerificaVazodazo = QueryDaTela(this, "Q_VerificaVazodazo",
                                   "SELECT /*PRG# 4405*/ COUNT(*) QUANTIDADE\n"
                                   "  FROM VORTA_VEN.PEDIDO PD, VORTA_FIN.REPRESENTANTE R\n"
                                   " WHERE R.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE\n"
                                   "   AND R.ID_TIPO_COMISSAO = 3\n"
                                   "   AND PD.SEQUENCIAL_ROMANEIO = :romaneio");
  // Returns a row only for a romaneio whose DISTRIBUIR is 'C'; an empty result is the answer no.
  Q_VerificaDistribuicao =
      QueryDaTela(this, "Q_VerificaDistribuicao",
                  "SELECT /*PRG# 4405*/ 1 DISTRIBUIR FROM VORTA_VEN.ROMANEIO\n"
                  " WHERE SEQUENCIAL_ROMANEIO = :romaneio AND DISTRIBUIR = 'C'");
  // Counts the lots of the romaneio that are both distributed and already tied to a shipped item.
  // FormShow and AfterScroll treat 0 as nothing shipped yet and then let notes be added.
  Q_Distribuido = QueryDaTela(
      this, "Q_Distribuido",
      "SELECT /*PRG# 4405*/ COUNT(*) QUANTIDADE\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD\n"
      " WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
      "   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
      "   AND PD.SEQUENCIAL_ROMANEIO = :romaneio\n"
      "   AND L.DISTRIBUIDO = 1 AND L.ID_ITEM_SAIDA_PRODUTO IS NOT NULL");
  // Finds cancelled or denied notes of the same order. One such row is enough to keep the delete
  // button disabled for the order's remaining notes.
  Q_VerificaBExcluir = QueryDaTela(this, "Q_VerificaBExcluir",
                                   "SELECT /*PRG# 4405*/ SEQUENCIAL_NOTA_SAIDA\n"
                                   "  FROM VORTA_MAT.NOTA_SAIDA\n"
                                   " WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
                                   "   AND SITUACAO IN ('C', 'R')");
  // Lists the valid notes that have no freight document yet. AtualizaBotaoFrete reads it as a yes
  // or no: a row means documents are still to be generated.
  Q_VerificaFreteCTRC =
      QueryDaTela(this, "Q_VerificaFreteCTRC",
                  "SELECT /*PRG# 4405*/ NS.SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA NS\n"
                  " WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio\n"
                  "   AND NS.SITUACAO NOT IN ('C', 'R')\n"
                  "   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.FRETE_CTRC F\n"
                  "                    WHERE F.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)");
  // Has a row when the romaneio's carrier is itself a company of the system with activity 'TRAN'.
  // Both tax numbers are reduced to their digits first, so different punctuation does not prevent
  // the match.
  Q_Romaneio =
      QueryDaTela(this, "Q_Romaneio",
                  "SELECT /*PRG# 4405*/ RO.SEQUENCIAL_ROMANEIO\n"
                  "  FROM VORTA_VEN.ROMANEIO RO, VORTA_VEN.TRANSPORTADORA T, VORTA_FIS.EMPRESA E\n"
                  " WHERE RO.SEQUENCIAL_ROMANEIO = :romaneio\n"
                  "   AND T.SEQUENCIAL_TRANSPORTADORA = RO.SEQUENCIAL_TRANSPORTADORA\n"
                  "   AND VORTA.SO_NUMERO(E.CGC) = VORTA.SO_NUMERO(T.CGC)\n"
                  "   AND E.RAMO_ATIVIDADE = 'TRAN'");
  // The order's notes against its titles, both in cents, so that sums of
  // instalments do not differ from the notes by a float's last digit.
  Q_ConferePedido =
      QueryDaTela(this, "Q_ConferePedido",
                  "SELECT /*PRG# 4405*/ ROUND(NVL(SUM(NS.VALOR_TOTAL), 0), 2) VALOR_1\n"
                  "  FROM VORTA_MAT.NOTA_SAIDA NS\n"
                  " WHERE NS.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
                  "   AND NS.SEQUENCIAL_NOTA_SAIDA > 0\n"
                  "   AND NS.SITUACAO NOT IN ('C', 'R')");
  // The IN over the relation counts a title once even if it is linked to the order through several
  // notes; a join would add its value once per link. VALOR_1 is the rounded figure that
  // ConfereValorTitulos compares.
  Q_ConfereTitulo = QueryDaTela(this, "Q_ConfereTitulo",
                                "SELECT /*PRG# 4405*/ ROUND(NVL(SUM(T.VALOR), 0), 2) VALOR_1,\n"
                                "       TRUNC(NVL(SUM(T.VALOR), 0), 2) VALOR\n"
                                "  FROM VORTA_FIN.TITULO_RECEBER T\n"
                                " WHERE T.SEQUENCIAL_TITULO_RECEBER IN\n"
                                "       (SELECT RT.SEQUENCIAL_TITULO_RECEBER FROM "
                                "VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
                                "         WHERE RT.SEQUENCIAL_PEDIDO = :sequencial_pedido)");

  // What the print layouts read.
  Q_Imprime_Nota = QueryDaTela(this, "Q_Imprime_Nota", ImprimeNota());
  // Weighs by lots and leaves the total unrounded: 10.5 kg in lots at 8.00 gives 84.00, and an
  // item without lots gives 0.
  Q_Item_Nota =
      QueryDaTela(this, "Q_Item_Nota",
                  ItemNota(kPesoLotes, std::string(kPesoLotes) + " * I.VALOR_UNITARIO", false));
  // Takes the weight stored on the item and deducts the order item's discount before rounding: 10
  // kg at 8.00 with 5 percent off gives 76.00.
  Q_Item_Nota_DozuriZ = QueryDaTela(
      this, "Q_Item_Nota_DozuriZ",
      ItemNota("I.PESO", std::string("ROUND(I.PESO * I.VALOR_UNITARIO") + kDescontoItem + ", 2)",
               true));
  // Items sold by unit ('U') are billed by quantity, the others by weight: 12 units at 5.00 give
  // 60.00 whatever they weigh. Without an order item the measure is null, and the line is billed
  // by weight.
  Q_Item_Nota_Frig = QueryDaTela(
      this, "Q_Item_Nota_Frig",
      ItemNota("I.PESO",
               std::string("ROUND(DECODE(IP.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, I.PESO) * "
                           "I.VALOR_UNITARIO") +
                   kDescontoItem + ", 2)",
               true));
  Q_Item_Pedido = QueryDaTela(this, "Q_Item_Pedido", kItemPedido);
  // The four observation queries differ in three things: the characters kept, whether the note's
  // own remarks are included, and the parameter's name. A layout that swaps one for another must
  // check all three.
  Q_Observacao =
      QueryDaTela(this, "Q_Observacao", ObservacaoIcms(145, "SEQUENCIAL_NOTA_SAIDA", true));
  Q_Observacao_DozuriZ = QueryDaTela(this, "Q_Observacao_DozuriZ",
                                     ObservacaoIcms(450, "SEQUENCIAL_NOTA_SAIDA", false));
  Q_ObservacaoVazodazo = QueryDaTela(this, "Q_ObservacaoVazodazo",
                                     ObservacaoIcms(145, "SEQUENCIAL_NOTA_SAIDA", false));
  // Expects the note's key in SEQ_NOTA, while the three queries above call it
  // SEQUENCIAL_NOTA_SAIDA; binding the wrong name finds no parameter.
  Q_Obs_Amastel = QueryDaTela(this, "Q_Obs_Amastel", ObservacaoIcms(450, "SEQ_NOTA", true));
  // One row per tax line of the note. QUANTIDADE repeats the number of those lines on each row, so
  // a layout knows the total from the first row on.
  Q_Resumo =
      QueryDaTela(this, "Q_Resumo",
                  "SELECT /*PRG# 4405*/ T.CODIGO_NATUREZA_OPERACAO, T.BASE_CALCULO, T.ALIQUOTA,\n"
                  "       T.VALOR_IMPOSTO, T.OBSERVACAO,\n"
                  "       (SELECT COUNT(*) FROM VORTA_FIS.TRIBUTACAO_SAIDA T2\n"
                  "         WHERE T2.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA\n"
                  "           AND T2.TIPO_IMPOSTO = 1 AND T2.TIPO_TRIBUTACAO = 1) QUANTIDADE\n"
                  "  FROM VORTA_FIS.TRIBUTACAO_SAIDA T\n"
                  " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                  "   AND T.TIPO_IMPOSTO = 1 AND T.TIPO_TRIBUTACAO = 1\n"
                  " ORDER BY T.CODIGO_NATUREZA_OPERACAO");
  // Ordering by position 2 means by the due date as printed, that is, after the choice between
  // original and current date made in kVencimento.
  Q_Fatura = QueryDaTela(this, "Q_Fatura",
                         std::string("SELECT /*PRG# 4405*/ T.NUMERO_TITULO, ") + kVencimento +
                             " DATA_VENCIMENTO, T.VALOR\n" + kTitulosDaNota +
                             " ORDER BY 2, T.NUMERO_TITULO");
  // VENCIMENTO is the text to print: 'C/APRES.' when the category's VENCIMENTO_NOTA is 'A', else
  // the date. QUANTIDADE and TOTAL cover all titles of the note and repeat on each row: two titles
  // of 150.00 show 2 and 300.00 twice.
  Q_TituloNota = QueryDaTela(
      this, "Q_TituloNota",
      std::string("SELECT /*PRG# 4405*/ T.NUMERO_TITULO, ") + kVencimento +
          " DATA_VENCIMENTO, T.VALOR,\n"
          "       DECODE(CP.VENCIMENTO_NOTA, 'A', 'C/APRES.', TO_CHAR(" +
          kVencimento +
          ", 'DD/MM/YYYY')) VENCIMENTO,\n"
          "       (SELECT COUNT(*) FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R2\n"
          "         WHERE R2.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA) QUANTIDADE,\n"
          "       (SELECT SUM(T2.VALOR) FROM VORTA_FIN.TITULO_RECEBER T2,\n"
          "               VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R2\n"
          "         WHERE R2.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA\n"
          "           AND T2.SEQUENCIAL_TITULO_RECEBER = R2.SEQUENCIAL_TITULO_RECEBER) TOTAL\n"
          "  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,\n"
          "       VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_MAT.NOTA_SAIDA NS,\n"
          "       VORTA_VEN.CATEGORIA_PEDIDO CP\n"
          " WHERE RT.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
          "   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
          "   AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA\n"
          "   AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA\n"
          "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
          " ORDER BY 2, T.NUMERO_TITULO");
  // Gross weight adds the packaging per unit to the net weight: 200 kg in 10 units with 0.5 kg of
  // packaging gives 205. A missing product, packaging weight or quantity adds nothing, yet the
  // item's net weight still counts in both sums.
  Q_PesoNota = QueryDaTela(
      this, "Q_PesoNota",
      "SELECT /*PRG# 4405*/ NVL(SUM(I.PESO), 0) PESO_LIQUIDO,\n"
      "       NVL(SUM(I.PESO + NVL(PR.PESO_EMBALAGEM, 0) * NVL(I.QUANTIDADE, 0)), 0) PESO_BRUTO\n"
      "  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR\n"
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      "   AND PR.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO");
  Q_Frete = QueryDaTela(this, "Q_Frete", kFrete);
  // A price of 0 or less gives no row, so an empty result covers both a missing and an unset
  // price.
  Q_VerificaPauta = QueryDaTela(this, "Q_VerificaPauta",
                                "SELECT /*PRG# 4405*/ PRECO FROM VORTA_VEN.ITEM_PRECO\n"
                                " WHERE SEQUENCIAL_PRODUTO = :sequencial_produto\n"
                                "   AND SEQUENCIAL_TABELA_PRECO = :sequencial_tabela_preco\n"
                                "   AND PRECO > 0");
  Q_Nota_Farinha = QueryDaTela(this, "Q_Nota_Farinha", kNotaFarinha);
  Q_PesquisaEmpresa =
      QueryDaTela(this, "Q_PesquisaEmpresa",
                  "SELECT /*PRG# 4405*/ E.UF UF_EMPRESA, CL.UF UF_NOTA\n"
                  "  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIS.EMPRESA E, VORTA_FIN.CLIENTE CL\n"
                  " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                  "   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
                  "   AND CL.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE");
  Q_Atualiza_NotaC = QueryDaTela(this, "Q_Atualiza_NotaC", AtualizaNota(true));
  Q_Atualiza_Nota = QueryDaTela(this, "Q_Atualiza_Nota", AtualizaNota(false));
  // Renumbers the titles alone, advances included, and commits by itself like the two statements
  // above.
  Q_Atualiza_Titulo =
      QueryDaTela(this, "Q_Atualiza_Titulo", "BEGIN\n" + RenumeraTitulos("") + "  COMMIT;\nEND;");
  Q_Impressao_Duplicata = QueryDaTela(this, "Q_Impressao_Duplicata", Duplicata(""));
  Q_DuplicataSemTitulo = QueryDaTela(this, "Q_DuplicataSemTitulo", kDuplicataSemTitulo);
  // The only title statement here that is already restricted and sorted: it reads the notes of
  // CLAUSULA_IN key 1, which b_imprime_duplicataClick fills before printing.
  Q_Impressao_Duplicata_Amastel =
      QueryDaTela(this, "Q_Impressao_Duplicata_Amastel",
                  Duplicata("\n   AND NS.SEQUENCIAL_NOTA_SAIDA IN\n"
                            "       (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
                            " ORDER BY NS.NOTA_SAIDA, T.DATA_VENCIMENTO"));
  // The printed due date is the original one when the species asks for it.
  Q_Impressao_Duplicata_DozuriZ =
      QueryDaTela(this, "Q_Impressao_Duplicata_DozuriZ", Duplicata("", kVencimento));
  // Commissioned shipments bill every title of the note but its advances.
  Q_Duplicata_Vazodazo =
      QueryDaTela(this, "Q_Duplicata_Vazodazo",
                  Duplicata("", "T.DATA_VENCIMENTO", "   AND NVL(T.TITULO_ADIANTAMENTO, 0) = 0\n"));
  Q_Exportacao_Frete_Velmora = QueryDaTela(this, "Q_Exportacao_Frete_Velmora", kExportacaoFrete);
  Q_SomaPesoNotas = QueryDaTela(this, "Q_SomaPesoNotas", kSomaPesoNotas);
  Q_Titulo_Observacao =
      QueryDaTela(this, "Q_Titulo_Observacao",
                  "SELECT /*PRG# 4405*/ T.NUMERO_TITULO, T.OBSERVACAO\n"
                  "  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
                  " WHERE RT.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                  "   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
                  "   AND T.OBSERVACAO IS NOT NULL\n"
                  " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO");
  // impressoras_ owns the printers, and the public members are plain pointers into it that must
  // not be deleted. Holding them through unique_ptr keeps the addresses valid while the vector
  // grows.
  for (TRDprint** impressora :
       {&RDprint, &RDprint1, &RDprint2, &RDprint3, &RDprint4, &RDPrintDup, &RDReceituario}) {
    impressoras_.push_back(std::make_unique<TRDprint>());
    *impressora = impressoras_.back().get();
  }
  PrintDialog1 = make<TPrintDialog>(this, "PrintDialog1");
  Q_Receituario = QueryDaTela(this, "Q_Receituario", kReceituario);
  CriaDocSemValidade();
  Extenso1 = make<TExtenso>(this, "Extenso1");

  // The list.
  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1->PopupMenu = PopupMenu2;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_Nota_Fiscal);
  // The key ties a grid row to its note. Several rows can be selected, and the actions walk
  // through the selection instead of taking the current note alone.
  cxGrid1DBTableView1->DataController.KeyFieldNames = "SEQUENCIAL_NOTA_SAIDA";
  cxGrid1DBTableView1->OptionsSelection.MultiSelect = true;
  cxGrid1DBTableView1->OptionsData.Editing = false;
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  // Each column's name is the view's name followed by the field's, which is how a column is
  // recognised later.
  auto coluna = [this](const char* campo, const char* titulo, int largura) {
    auto* c = cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    return c;
  };
  coluna("NOTA_SAIDA", "Nota Fiscal", 70);
  coluna("SERIE", "Série", 40);
  coluna("NUMERO_PEDIDO", "Pedido", 60);
  // Two columns carry the title "Cliente", the registered name and the trade name. FormShow leaves
  // one of them visible, depending on the company's activity.
  cxGrid1DBTableView1RAZAO_SOCIAL = coluna("RAZAO_SOCIAL", "Cliente", 225);
  cxGrid1DBTableView1NOME_FANTAZIA = coluna("NOME_FANTAZIA", "Cliente", 225);
  coluna("DATA_EMISSAO", "Emissão", 70);
  coluna("VALOR_TOTAL", "Valor Total", 90);
  coluna("DESCRICAO_SITUACAO", "Situação", 70);
  coluna("DESCRICAO_NATUREZA_OPERACAO", "Natureza", 120);
  coluna("BOLETO", "Boleto", 45);
  coluna("DUPLICATA", "Duplicata", 55);
  // Starts with width 0; FormShow widens it when the company uses fiscal seals.
  cxGrid1DBTableView1SELO_FISCAL_NUMERO = coluna("SELO_FISCAL_NUMERO", "Selo Fiscal", 0);
  cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxGridDBTableView* v, int row, TcxGridDBColumn* c,
                                                 TcxCellStyle& s, bool& d) {
    cxGrid1DBTableView1CustomDrawCell(v, row, c, s, d);
  };
  cxGrid1DBTableView1->OnDblClick = [this](TObject* s) { cxGrid1DBTableView1DblClick(s); };
  // A column title sorts the list by that column alone, ascending, then
  // descending on the next click.
  cxGrid1DBTableView1->OnColumnHeaderClick = [this](TObject*, TcxGridDBColumn* coluna) {
    // The new order has to be worked out before the loop, which clears the order of all columns,
    // the clicked one included. Read afterwards it would be soNone each time and the list could
    // not be sorted descending.
    const TcxDataSortOrder ordem = coluna->SortOrder() == soAscending ? soDescending : soAscending;
    for (int i = 0; i < cxGrid1DBTableView1->ColumnCount(); ++i)
      cxGrid1DBTableView1->Columns(i)->SetSortOrder(soNone);
    coluna->SetSortOrder(ordem);
  };
  cxGridTV = cxGrid1DBTableView1;

  Label_Quantidade = make<TLabel>(this, "Label_Quantidade", this);
  Label_Valor = make<TLabel>(this, "Label_Valor", this);
  DBText1 = make<TLabel>(this, "DBText1", this);
  // The legend repeats the colours that cxGrid1DBTableView1CustomDrawCell gives the rows; a colour
  // changed in one place must be changed in the other.
  auto legenda = [this](const char* name, const char* caption, TColor cor) {
    auto* l = make<TLabel>(this, name, this);
    l->Caption = caption;
    l->Color = cor;
    return l;
  };
  lblGerada = legenda("lblGerada", "Gerada", Cor(0, 128, 0));
  lblImpressa = legenda("lblImpressa", "Impressa", clBlack);
  lblCancelada = legenda("lblCancelada", "Cancelada", Cor(128, 128, 128));
  lblDenegada = legenda("lblDenegada", "Denegada", Cor(29, 158, 165));
}

// Frees the two entry forms made in FormCreate, but only when this window owns them, since the
// global pointers may by now belong to another instance. The window's own pointer is cleared under
// the same condition.
TF_Nota_Faturada::~TF_Nota_Faturada() {
  if (F_Nota_Faturada_Volumes && F_Nota_Faturada_Volumes->Owner() == this)
    F_Nota_Faturada_Volumes->Free();
  if (F_Faturamento_Nota_Saida && F_Faturamento_Nota_Saida->Owner() == this)
    F_Faturamento_Nota_Saida->Free();
  if (F_Nota_Faturada == this) F_Nota_Faturada = nullptr;
}

// The base runs first; then the list query becomes the main table and the unrestricted print
// statement is saved. The two entry forms are created here because the volume, add, modify and
// delete buttons call them without a test for null.
void TF_Nota_Faturada::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_Nota_Fiscal;
  sql_impressao = Q_Imprime_Nota->SQL.Text();
  F_Nota_Faturada_Volumes = make<TF_Nota_Faturada_Volumes>(this, "F_Nota_Faturada_Volumes");
  F_Faturamento_Nota_Saida = make<TF_Faturamento_Nota_Saida>(this, "F_Faturamento_Nota_Saida");
}

// ---- the invoicing screen's romaneio -----------------------------------------------

double TF_Nota_Faturada::RomaneioAtual() const {
  // Raises when the invoicing screen is closed, and answers 0 when that screen has no romaneio
  // loaded. Callers pass the 0 on as a parameter like any other romaneio.
  if (!F_Faturamento) throw Exception("Tela de faturamento não está aberta.");
  TQuery* q = F_Faturamento->Q_Romaneio;
  if (!q->Active() || q->IsEmpty()) return 0;
  return q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
}

// Tolerates a closed invoicing screen and answers false, unlike RomaneioAtual.
bool TF_Nota_Faturada::Distribuido() const { return F_Faturamento && F_Faturamento->distribuido; }

// True when the romaneio has a positive VAZODAZO or is marked 'C' for distribution. FindField
// accepts a query without the VAZODAZO column, while DISTRIBUIR has to exist. F_Faturamento is
// used without a test, so the invoicing screen must be open.
bool TF_Nota_Faturada::VazodazoOuDistribuir() const {
  TQuery* q = F_Faturamento->Q_Romaneio;
  if (!q->Active() || q->IsEmpty()) return false;
  TField* vazodazo = q->FindField("VAZODAZO");
  return (vazodazo && vazodazo->AsFloat() > 0) || q->FieldByName("DISTRIBUIR")->AsString() == "C";
}

// The activity is that of the current note's company, not of the user's. An empty list gives an
// empty text, which equals none of the activity codes, so the screen then behaves like that of an
// ordinary company.
std::string TF_Nota_Faturada::RamoNotas() const {
  if (!Q_Nota_Fiscal->Active() || Q_Nota_Fiscal->IsEmpty()) return "";
  return RamoAtividadeEmpresa(Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")->AsInteger());
}

// FRIG and SOAP companies share one set of rules throughout this screen: which client column is
// shown, how selected keys are handed over, what a deletion takes along and when titles are
// compared with notes.
bool TF_Nota_Faturada::Frigorifico() const {
  std::string ramo = RamoNotas();
  return ramo == "FRIG" || ramo == "SOAP";
}

// The query is closed before binding, so that opening it again runs it with the new value instead
// of keeping the old rows.
void TF_Nota_Faturada::ReabreComRomaneio(TQuery* query, const char* parametro, double romaneio) {
  query->Close();
  query->ParamByName(parametro).SetAsFloat(romaneio);
  query->Open();
}

// False until Q_Parametros is open, because AfterScroll can ask before the parameters have been
// read.
bool TF_Nota_Faturada::UsaSeloFiscal() const {
  return Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
         Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsFloat() == 1;
}

// "Cancelamento" with the number gives "(Cancelamento) - Nota Saída: 1203 - Usuário: ... - Data:
// ...". Number and total come from the current note, so the text must be built before the cursor
// moves or the note is gone. The time is the server's, not the workstation's.
std::string TF_Nota_Faturada::TextoLog(const std::string& acao, bool comNumero, bool comTotal) {
  std::string log = "(" + acao + ")";
  if (comNumero) log += " - Nota Saída: " + Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->AsString();
  if (comTotal) log += " - Valor Total: " + Q_Nota_Fiscal->FieldByName("VALOR_TOTAL")->AsString();
  return log + " - Usuário: " + UsuarioAtual() + " - Data: " + DateTimeToStr(DataHoraServidor());
}

// ---- opening -----------------------------------------------------------------------

void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio) {
  // Remembers the current note by its key, since a bookmark would not survive closing the query.
  // After the reload the cursor returns to that note if it is still listed.
  Variant atual;
  if (Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty())
    atual = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  // The controls stay detached while the list is closed and opened, so the grid does not repaint
  // in between. They are attached again on both paths; otherwise an error would leave a grid that
  // no longer follows the data.
  Q_Nota_Fiscal->DisableControls();
  try {
    Q_Nota_Fiscal->Close();
    Q_Nota_Fiscal->ParamByName("romaneio").SetAsFloat(Sequencial_Romaneio);
    Q_Nota_Fiscal->Open();
    for (const char* campo : {"VALOR_TOTAL", "FRETE", "QUANTIDADE_VOLUMES", "PESO_BRUTO",
                              "PESO_LIQUIDO", "TOTAL_PRODUTOS"})
      Q_Nota_Fiscal->FieldByName(campo)->DisplayFormat = ",0.00";
    if (!atual.IsNull()) Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", atual);
  } catch (...) {
    Q_Nota_Fiscal->EnableControls();
    throw;
  }
  Q_Nota_Fiscal->EnableControls();
  // Called directly so that the buttons fit the note finally reached, also when the list came back
  // empty and there was no row to scroll to.
  Q_Nota_FiscalAfterScroll(*Q_Nota_Fiscal);
  // The total is read again with the list; AtualizaTotais afterwards puts it into the label.
  ReabreComRomaneio(Q_Total, "romaneio", Sequencial_Romaneio);
}

// Weighs the valid notes of the whole romaneio, not of the selection. Actions that can change
// items or cancel a note call it afterwards to renew the figure on screen.
void TF_Nota_Faturada::CalculaPeso() {
  ReabreComRomaneio(Q_Peso_Romaneio, "romaneio", RomaneioAtual());
  DBText1->Caption = FormatFloat("###,###,##0.00", Q_Peso_Romaneio->FieldByName("PESO")->AsFloat());
}

// The namespace qualifier is essential: without it the method would find itself first and recurse
// without end. The same holds for RetZero and RetSpace.
std::string TF_Nota_Faturada::RetRec(const std::string& Rec, int QUANT) const {
  return vorta::RetRec(Rec, QUANT);
}

std::string TF_Nota_Faturada::RetZero(const std::string& Texto, int QUANT) const {
  return vorta::RetZero(Texto, QUANT);
}

std::string TF_Nota_Faturada::RetSpace(const std::string& Texto, int QUANT) const {
  return vorta::RetSpace(Texto, QUANT);
}

void TF_Nota_Faturada::pula_linha(TObject*) { PulaLinhas(F, num); }

// LINHA is the romaneio's number of notes, computed by the list query and repeated on each row, so
// any current row will do. Needs Q_Total open, that is, Ativa_Query first.
void TF_Nota_Faturada::AtualizaTotais() {
  Label_Quantidade->Caption =
      Q_Nota_Fiscal->IsEmpty() ? "0" : Q_Nota_Fiscal->FieldByName("LINHA")->AsString();
  Label_Valor->Caption = FormatFloat("###,###,##0.00", Q_Total->FieldByName("TOTAL")->AsFloat());
}

// The caption is more than text: b_Exportacao_FreteClick compares it with "Gerar CTRC" to decide
// between generating documents and opening the export options. Changing the wording here means
// changing it there.
void TF_Nota_Faturada::AtualizaBotaoFrete() {
  ReabreComRomaneio(Q_VerificaFreteCTRC, "romaneio", RomaneioAtual());
  b_Exportacao_Frete->Caption = Q_VerificaFreteCTRC->IsEmpty() ? "CTRC" : "Gerar CTRC";
}

// The button sits below the add button when that one is visible and takes its place at the top
// otherwise, so visibility of b_Adiciona has to be settled first.
void TF_Nota_Faturada::ReceituarioVisivel(bool visivel) {
  b_receituario->SetVisible(visivel);
  if (visivel) b_receituario->Top = b_Adiciona->Visible() ? 120 : 31;
}

// Prepares the window for the invoicing screen's romaneio in a fixed order. Settings and company
// parameters come first, because the seal test needs them; then the list, because the company's
// activity is taken from its first note; then the choices that depend on the activity. The last
// call to AfterScroll sets the buttons once all of this is known.
void TF_Nota_Faturada::FormShow(TObject* Sender) {
  // The list opens below, for the romaneio; the base must not open it unbound.
  MainTable = nullptr;
  TF_EntryGrid2::FormShow(Sender);
  MainTable = Q_Nota_Fiscal;

  const double romaneio = RomaneioAtual();
  sequencial_romaneio = romaneio;

  auto parametros = AbreQuery(
      "SELECT NVL(UTILIZA_NFE, 0) UTILIZA_NFE, NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) "
      "IDENTIFICACAO_AMBIENTE_NFE, NVL(TIPO_EMISSOR, 0) TIPO_EMISSOR "
      "FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"CODIGO_EMPRESA", EmpresaAtual()}});
  // A company without a parameter row reads as 0 in all three settings, which the screen takes as
  // not using NF-e.
  utiliza_nfe = parametros->IsEmpty() ? 0 : parametros->FieldByName("UTILIZA_NFE")->AsInteger();
  tipo_ambiente = parametros->IsEmpty()
                      ? 0
                      : parametros->FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->AsInteger();
  tipo_emissor = parametros->IsEmpty() ? 0 : parametros->FieldByName("TIPO_EMISSOR")->AsInteger();
  novo_registro = 0;
  controla_formulario = ValorOuZero(ValorConfiguracao("controla_formulario"));
  forma_faturamento = ValorConfiguracao("forma_faturamento").AsString();

  Caption = "Notas Faturadas  -  Romaneio: " + FormatFloat("0", romaneio);

  // The company chosen on the invoicing screen wins; the romaneio's own company is the fallback.
  // If neither is loaded, 0 is bound.
  double empresa = 0;
  TQuery* empresas = F_Faturamento->Q_Empresa;
  if (empresas->Active() && !empresas->IsEmpty())
    empresa = empresas->FieldByName("CODIGO_EMPRESA")->AsFloat();
  if (empresa == 0 && F_Faturamento->Q_Romaneio->Active() && !F_Faturamento->Q_Romaneio->IsEmpty())
    empresa = F_Faturamento->Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa").SetAsFloat(empresa);
  Q_Parametros->Open();
  const bool selo = UsaSeloFiscal();
  // The column is hidden by its width. The typing mask is set only when seals are in use.
  cxGrid1DBTableView1SELO_FISCAL_NUMERO->Width = selo ? 70 : 0;
  if (selo) cxGrid1DBTableView1SELO_FISCAL_NUMERO->Properties.EditMask = kMascaraSelo;

  // Undoing is offered only under the form of invoicing "P".
  B_Desfazer->SetVisible(forma_faturamento == "P");
  // Adding, changing and deleting by hand depend on one setting, and the menu entries follow the
  // buttons.
  const bool manual = ValorOuZero(ValorConfiguracao("faturamento_manual")) == 1;
  for (TSpeedButton* b : {b_Adiciona, b_modifica, b_excluir}) b->SetVisible(manual);
  for (TMenuItem* m : {Adiciona1, Modifica1, Exclui2}) m->Visible = manual;

  Label_Quantidade->Caption = "";
  Label_Valor->Caption = "";
  // Ativa_Query opens list and total; AtualizaTotais reads both and therefore comes after it.
  Ativa_Query(romaneio);
  ReabreComRomaneio(Q_ItemPedidoLote, "romaneio", romaneio);
  AtualizaTotais();

  Q_Nota_Fiscal->First();
  const std::string ramo = RamoNotas();
  const bool frig = ramo == "FRIG" || ramo == "SOAP";
  b_volumes->SetVisible(ramo == "OUTR");
  b_volumes->Width = ramo == "OUTR" ? 102 : 1;
  SQL_Exportacao = Q_Exportacao_Frete_Velmora->SQL.Text();
  SQL_Somas = Q_SomaPesoNotas->SQL.Text();

  // The freight button appears when the setting asks for it or when the carrier is a transport
  // company of the system. Its caption needs another query, which is skipped while the button is
  // hidden.
  ReabreComRomaneio(Q_Romaneio, "romaneio", romaneio);
  const bool frete =
      ValorOuZero(ValorConfiguracao("EXPORTACAO_FRETE")) == 1 || !Q_Romaneio->IsEmpty();
  b_Exportacao_Frete->SetVisible(frete);
  b_Exportacao_Frete->Width = frete ? 75 : 1;
  if (frete) AtualizaBotaoFrete();

  ReabreComRomaneio(Q_VerificaVazodazo, "romaneio", romaneio);
  ReabreComRomaneio(Q_VerificaDistribuicao, "romaneio", romaneio);

  const bool alterar =
      !Q_Nota_Fiscal->IsEmpty() && Q_Nota_Fiscal->FieldByName("ALTERAR_NOTA_SAIDA")->AsFloat() == 1;
  if (!frig) {
    cxGrid1DBTableView1RAZAO_SOCIAL->Width = 225;
    cxGrid1DBTableView1RAZAO_SOCIAL->Visible = true;
    cxGrid1DBTableView1NOME_FANTAZIA->Visible = false;
    SpeedButton1->SetVisible(false);
    // Ordinary companies print their duplicatas from the unchanged statement over titles of
    // species 'CA'.
    sql_impressao_duplicata = Q_Impressao_Duplicata->SQL.Text();
  } else {
    if (Distribuido()) b_Adiciona->SetEnabled(false);
    cxGrid1DBTableView1RAZAO_SOCIAL->Visible = false;
    cxGrid1DBTableView1NOME_FANTAZIA->Visible = true;
    cxGrid1DBTableView1NOME_FANTAZIA->Width = selo ? 192 : 225;
    // All three settings must be 1 for the separate emitter to be in charge. The release button is
    // then hidden, and b_CancelarClick refuses to cancel under the same condition. Otherwise it is
    // shown when printed forms are controlled.
    const bool emissorProprio = utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1;
    SpeedButton1->SetVisible(controla_formulario == 1 && !emissorProprio);
    // Chooses the statement for duplicatas. An ordinary romaneio uses the one with the chosen due
    // date, or the one that builds an instalment from the note when a commissioned representative
    // is involved. A distributed or commissioned romaneio uses the one that bills all titles but
    // the advances.
    if (!VazodazoOuDistribuir()) {
      sql_impressao_duplicata = Q_Impressao_Duplicata_DozuriZ->SQL.Text();
      // Notes of commissioned representatives carry no titles of their own.
      if (!Q_Nota_Fiscal->IsEmpty()) {
        ReabreComRomaneio(Q_VerificaVazodazo, "romaneio",
                          Q_Nota_Fiscal->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
        if (Q_VerificaVazodazo->FieldByName("QUANTIDADE")->AsFloat() > 0)
          sql_impressao_duplicata = Q_DuplicataSemTitulo->SQL.Text();
      }
    } else {
      sql_impressao_duplicata = Q_Duplicata_Vazodazo->SQL.Text();
      // With no lot shipped yet, adding and deleting follow the user's right to change notes.
      ReabreComRomaneio(Q_Distribuido, "romaneio", romaneio);
      if (Q_Distribuido->FieldByName("QUANTIDADE")->AsFloat() == 0) {
        b_Adiciona->SetEnabled(alterar);
        b_excluir->SetEnabled(alterar);
      } else if (F_Gera_Nota_Saida) {
        // Notes of distributed lots are deleted only while they are being generated.
        b_excluir->SetEnabled(true);
      }
    }
  }

  CalculaPeso();
  // The right to cancel belongs to the database user. A user without an employee row may not
  // cancel; AfterScroll applies the flag to each note later on.
  auto cancelar =
      AbreQuery("SELECT CANCELAR_PEDIDO FROM VORTA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)", {});
  Permite_Cancelar =
      !cancelar->IsEmpty() && cancelar->FieldByName("CANCELAR_PEDIDO")->AsFloat() == 1;
  b_Cancelar->SetEnabled(Situacao(Q_Nota_Fiscal, "Impressa") && Permite_Cancelar);

  // Delivery order and prescriptions exist only for companies of activity "AGRI". There the
  // prescription button also requires a printed note whose category operation is not "R".
  if (ramo == "AGRI") {
    b_ordem_entrega->SetVisible(true);
    ReceituarioVisivel(Situacao(Q_Nota_Fiscal, "Impressa") &&
                       Q_Nota_Fiscal->FieldByName("OPERACAO_PEDIDO")->AsString() != "R");
  } else {
    b_ordem_entrega->SetVisible(false);
    b_receituario->SetVisible(false);
  }
  // Runs again because the calls made while the list was opening came before Permite_Cancelar and
  // Q_Distribuido had been set.
  Q_Nota_FiscalAfterScroll(*Q_Nota_Fiscal);
}

// ---- the current note --------------------------------------------------------------

void TF_Nota_Faturada::Q_Nota_FiscalAfterScroll(TDataSet&) {
  // Sets each button from the situation of the current note; it is the event handler and is also
  // called directly by Ativa_Query and FormShow. Later assignments override earlier ones, so the
  // distribution and situation rules must stay below the general ones.
  if (!Q_Nota_Fiscal->Active()) return;
  const bool vazia = Q_Nota_Fiscal->IsEmpty();
  auto campo = [this](const char* nome) { return Q_Nota_Fiscal->FieldByName(nome); };
  const std::string situacao = vazia ? "" : campo("SITUACAO")->AsString();
  const bool alterar = !vazia && campo("ALTERAR_NOTA_SAIDA")->AsFloat() == 1;
  const bool frig = Frigorifico();
  const bool cancelada =
      Situacao(Q_Nota_Fiscal, "Cancelada") || Situacao(Q_Nota_Fiscal, "Denegada");

  // The remarks can be changed only while the note is generated and not yet printed.
  SpeedButton2->SetEnabled(situacao == "G");

  const bool selo = UsaSeloFiscal();
  // The grid is editable only for typing the seal, and no longer once the note is printed.
  cxGrid1DBTableView1->OptionsData.Editing = selo && situacao != "I";
  if (selo && situacao != "I") cxGrid1DBTableView1SELO_FISCAL_NUMERO->Properties.EditMask = kMascaraSelo;

  // Undoing goes from the top down: with notes 101 to 103 in the romaneio the button is enabled on
  // 103 only. Once that note is undone and the list reloaded, 102 is the highest and its turn
  // comes.
  B_Desfazer->SetEnabled(!vazia && situacao != "I" &&
                         campo("NOTA_SAIDA")->AsFloat() == campo("MAIOR_NOTA")->AsFloat());

  if (b_Exportacao_Frete->Visible()) {
    AtualizaBotaoFrete();
    b_Exportacao_Frete->SetEnabled(!cancelada);
  }

  // The user's right decides first; a distribution on the romaneio then takes the button away
  // again for FRIG and SOAP companies.
  b_Adiciona->SetEnabled(alterar);
  if (frig) {
    SpeedButton1->SetEnabled(situacao == "I");
    if (Distribuido()) b_Adiciona->SetEnabled(false);
  }

  // Cancelled and denied notes are final: they can be neither cancelled again, changed, deleted
  // nor printed.
  if (cancelada) {
    for (TSpeedButton* b : {b_Cancelar, b_modifica, b_excluir, b_imprime_nota})
      b->SetEnabled(false);
    NotaFiscal1->Enabled = false;
  } else if (situacao == "I") {
    // A printed note can be cancelled by a user who has the right, but not changed or deleted.
    // Printing it again is possible only where forms are not controlled; with control it has to be
    // released first.
    b_modifica->SetEnabled(false);
    b_excluir->SetEnabled(false);
    b_Cancelar->SetEnabled(Permite_Cancelar);
    NotaFiscal1->Enabled = true;
    b_imprime_nota->SetEnabled(controla_formulario == 0);
  } else if (situacao == "G") {
    b_imprime_nota->SetEnabled(true);
    NotaFiscal1->Enabled = true;  // a cancelled note visited before had disabled it
    b_Cancelar->SetEnabled(false);
    if (alterar) {
      b_modifica->SetEnabled(true);
      // The query is bound to this note's order, and an empty result frees the delete button. It
      // runs each time the cursor reaches a generated note that the user may change.
      Q_VerificaBExcluir->Close();
      Q_VerificaBExcluir->ParamByName("sequencial_pedido")
          .SetValue(campo("SEQUENCIAL_PEDIDO")->Value());
      Q_VerificaBExcluir->Open();
      b_excluir->SetEnabled(Q_VerificaBExcluir->IsEmpty());
      // Q_Distribuido is opened only by one branch of FormShow, so its state is tested before its
      // field is read.
      if (VazodazoOuDistribuir() && Q_Distribuido->Active() &&
          Q_Distribuido->FieldByName("QUANTIDADE")->AsFloat() == 0)
        b_Adiciona->SetEnabled(true);
    } else {
      b_modifica->SetEnabled(false);
      b_excluir->SetEnabled(false);
    }
  }

  // Ordinary companies print duplicatas only for orders collected that way; for FRIG and SOAP the
  // button is left as it was.
  if (!frig) b_imprime_duplicata->SetEnabled(!vazia && campo("DUPLICATA")->AsString() == "Sim");
  // An empty list matches none of the situation branches, so printing is switched off here.
  if (vazia) b_imprime_nota->SetEnabled(false);

  // The prescription button is shown or hidden anew for each note, because both its situation and
  // its category's operation count.
  if (RamoNotas() == "AGRI")
    ReceituarioVisivel(!cancelada && campo("OPERACAO_PEDIDO")->AsString() != "R");
  else
    b_receituario->SetVisible(false);
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterInsert(TDataSet&) {
  // Notes are added only through the add button.
  if (novo_registro != 1) {
    // Cancel discards the row just begun; Abort then ends the insertion without an error message.
    // Aborting alone would leave the dataset in insert state.
    Q_Nota_Fiscal->Cancel();
    Abort();
  }
  auto campo = [this](const char* nome) { return Q_Nota_Fiscal->FieldByName(nome); };
  TQuery* romaneio = F_Faturamento->Q_Romaneio;
  const double empresa = romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  // Key, romaneio and company are filled in here and not left to the clerk; romaneio and company
  // come from the invoicing screen, which must therefore have one loaded.
  campo("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(ProximoSequencial("VORTA_MAT.SQ_NOTA_SAIDA"));
  campo("SEQUENCIAL_ROMANEIO")->SetValue(romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  campo("CODIGO_EMPRESA")->SetAsFloat(empresa);
  campo("TIPO_FRETE")->SetAsString("C");
  campo("ESPECIE")->SetAsString("NF");
  if (!Q_Parametros->IsEmpty())
    campo("SERIE")->SetValue(Q_Parametros->FieldByName("SERIE")->Value());
  campo("FRETE")->SetAsFloat(0);
  campo("SITUACAO")->SetAsString("G");
  campo("BOLETO")->SetAsString("Não");
  campo("DUPLICATA")->SetAsString("Não");
  // The time of day is removed, so both dates hold the plain day, as the truncating statements
  // store them.
  const TDateTime hoje = DateOf(Now());
  campo("DATA_EMISSAO")->SetAsDateTime(hoje);
  campo("DATA_SAIDA")->SetAsDateTime(hoje);
  campo("ALIQUOTA_FRETE")->SetAsFloat(0);

  // FRIG and SOAP companies get the next number of the series at once: with 500 as the highest it
  // proposes 501, and an unused series starts at 1. The series must have been set before, as it is
  // the search value.
  const std::string ramo = RamoAtividadeEmpresa(static_cast<int>(empresa));
  if (ramo == "FRIG" || ramo == "SOAP") {
    auto maior = AbreQuery(
        "SELECT NVL(MAX(NOTA_SAIDA), 0) + 1 NOTA FROM VORTA_MAT.NOTA_SAIDA WHERE SERIE = :SERIE",
        {{"SERIE", campo("SERIE")->Value()}});
    campo("NOTA_SAIDA")->SetValue(maior->FieldByName("NOTA")->Value());
    campo("SEQUENCIAL_TRANSPORTADORA")
        ->SetValue(BuscaValorCampo("VORTA_VEN.PARAMETROS", "SEQUENCIAL_TRANSPORTADORA",
                                   "CODIGO_EMPRESA", FormatFloat("0", empresa)));
    // Order 0 marks a note without an order; Q_Nota_FiscalBeforePost skips the romaneio check for
    // it.
    campo("SEQUENCIAL_PEDIDO")->SetAsFloat(0);
    campo("ESPECIE_VOLUMES")->SetAsString("CARNE BOVINA");
  }
  if (UsaSeloFiscal())
    cxGrid1DBTableView1SELO_FISCAL_NUMERO->Properties.EditMask = kMascaraSelo;
  else
    cxGrid1DBTableView1SELO_FISCAL_NUMERO->Visible = false;
}

// Last check before a note enters the cache. It derives the billing flags from the order, refuses
// a seal already printed, completes the payment term and requires the order to belong to the
// romaneio. Abort leaves the record in edit, so the clerk can correct it.
void TF_Nota_Faturada::Q_Nota_FiscalBeforePost(TDataSet&) {
  auto campo = [this](const char* nome) { return Q_Nota_Fiscal->FieldByName(nome); };
  auto especie = AbreQuery(
      "SELECT EC.TIPO FROM VORTA_VEN.PEDIDO PD, VORTA_FIN.ESPECIE_COBRANCA EC "
      "WHERE EC.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA "
      "AND PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
      {{"SEQUENCIAL_PEDIDO", campo("SEQUENCIAL_PEDIDO")->Value()}});
  const std::string tipo = especie->IsEmpty() ? "" : especie->FieldByName("TIPO")->AsString();
  // Collection type "CO" means boleto and "CA" duplicata; any other type, or a note without an
  // order, sets both to "Não". These fields come from joins and serve the list until the next
  // reload.
  campo("BOLETO")->SetAsString(tipo == "CO" ? "Sim" : "Não");
  campo("DUPLICATA")->SetAsString(tipo == "CA" ? "Sim" : "Não");

  const bool selo =
      !Q_Parametros->IsEmpty() && Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsFloat() == 1;
  // Looks for a printed note that already carries the seal. The check runs only when an existing
  // note is changed and has a seal; one still in situation "G" does not count as having used its
  // seal.
  if (selo && Q_Nota_Fiscal->State() == dsEdit && !campo("SELO_FISCAL")->IsNull()) {
    auto impresso = AbreQuery(
        "SELECT 1 FROM VORTA_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND SELO_FISCAL LIKE :SELO",
        {{"SELO", campo("SELO_FISCAL")->Value()}});
    if (!impresso->IsEmpty()) {
      MessageDlg(
          "Este número de Selo Fiscal já foi impresso em outra nota! Informe o número "
          "correto! ",
          mtInformation, {mbOK});
      Abort();
    }
  }

  // A client who is its own representative (commission composed by the
  // client) pays as typed on the note detail.
  if (F_Faturamento_Nota_Saida &&
      ValorOuZero(campo("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value()) == 0 &&
      F_Faturamento_Nota_Saida->Edit3->Text() != "0") {
    // Has a row only if the order's representative and client share one entity and the
    // representative's commission type is composed as 'R'. The code typed in Edit3 is then
    // translated into the key of the payment condition. Text "0" in that field or a condition
    // already set skips the whole step.
    auto proprio = AbreQuery(
        "SELECT 1 FROM VORTA_VEN.PEDIDO PD, VORTA_FIN.REPRESENTANTE R, VORTA_FIN.CLIENTE CL, "
        "VORTA_FIN.TIPO_COMISSAO TC WHERE PD.SEQUENCIAL_PEDIDO = :PEDIDO "
        "AND R.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE "
        "AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE AND R.ID_ENTIDADE = CL.ID_ENTIDADE "
        "AND TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO AND TC.COMPOSICAO = 'R'",
        {{"PEDIDO", campo("SEQUENCIAL_PEDIDO")->Value()}});
    if (!proprio->IsEmpty())
      campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
          ->SetValue(BuscaValorCampo("VORTA_VEN.CONDICAO_PAGAMENTO",
                                     "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO",
                                     Variant(F_Faturamento_Nota_Saida->Edit3->Text())));
  }

  // Null and 0 stand for a note without an order and pass. Any other order must be part of the
  // romaneio now loaded in the invoicing screen.
  if (!campo("SEQUENCIAL_PEDIDO")->IsNull() && campo("SEQUENCIAL_PEDIDO")->AsFloat() != 0) {
    auto pedido = AbreQuery(
        "SELECT 1 FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "
        "AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
        {{"SEQUENCIAL_PEDIDO", campo("SEQUENCIAL_PEDIDO")->Value()},
         {"SEQUENCIAL_ROMANEIO", RomaneioAtual()}});
    if (pedido->IsEmpty()) {
      MessageDlg("O Pedido digitado não consta no Romaneio a ser Faturado !", mtInformation,
                 {mbOK});
      Abort();
    }
  }
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterPost(TDataSet&) {
  GravaLogAuditoria(
      "(Gravação) -  Nota Saída: " + Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->AsString() +
          " - Valor Total: " + Q_Nota_Fiscal->FieldByName("VALOR_TOTAL")->AsString() +
          " - Usuário: " + UsuarioAtual() + " - Data: " + DateTimeToStr(DataHoraServidor()),
      "update", "F_Nota_Faturada");
  // A row without a note number is not kept: it is deleted again before the cache goes to the
  // database. This Delete passes through the BeforeDelete and AfterDelete handlers as well.
  if (Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->IsNull()) Q_Nota_Fiscal->Delete();
  // ApplyUpdates sends the cached rows through the update object, and CommitUpdates then empties
  // the cache. If the first raises, the second is not reached and the changes stay pending.
  Q_Nota_Fiscal->ApplyUpdates();
  Q_Nota_Fiscal->CommitUpdates();
}

// The note's shipped items and receivable titles go with it. They are
// removed in the deleting transaction, not committed one by one ahead of
// it, so a delete that fails leaves the note with its titles.
void TF_Nota_Faturada::Q_Nota_FiscalBeforeDelete(TDataSet&) {
  // Key and kind of company are saved before the row disappears. In AfterDelete the cursor is
  // already on another note, or the list is empty, and both would come out wrong.
  numero_nota = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  exclusaoFrigorifico_ = Frigorifico();
  if (!exclusaoFrigorifico_) return;
  // A failing statement raises out of the handler, which stops the deletion of the note itself.
  // Parameters are bound by name, so their order in the list does not matter.
  auto exec = [](const char* sql, const std::vector<std::pair<std::string, Variant>>& p) {
    auto q = Create<TQuery>();
    q->DatabaseName = "Data_Base";
    q->SQL.SetText(sql);
    for (const auto& [nome, valor] : p) q->ParamByName(nome).SetValue(valor);
    q->ExecSQL();
  };
  // Clears the note from the romaneio's items before the note goes. The romaneio is part of the
  // condition as well, so rows of other romaneios stay.
  exec(
      "DELETE FROM VORTA_VEN.ITEM_ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
      {{"SEQUENCIAL_ROMANEIO", RomaneioAtual()}, {"SEQUENCIAL_NOTA_SAIDA", numero_nota}});
  // The titles are found through their relation to the note and deleted whole, whatever other
  // relations they have.
  exec(
      "DELETE FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN\n"
      "  (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
      "    WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)",
      {{"SEQUENCIAL_NOTA_SAIDA", numero_nota}});
}

// Lots the note's items had taken from a distribution become free again.
void TF_Nota_Faturada::Q_Nota_FiscalAfterDelete(TDataSet&) {
  // Works with the key and the flag saved in BeforeDelete. The lots are found through the note's
  // shipped items, so those rows must still be readable when this runs. A romaneio without
  // distribution or commission has no lots to free.
  if (!exclusaoFrigorifico_ || !VazodazoOuDistribuir()) return;
  auto q = Create<TQuery>();
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(
      "UPDATE VORTA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL\n"
      " WHERE DISTRIBUIDO = 1\n"
      "   AND ID_ITEM_SAIDA_PRODUTO IN (SELECT I.ID_ITEM_SAIDA_PRODUTO\n"
      "                                   FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I\n"
      "                                  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)");
  q->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(numero_nota);
  q->ExecSQL();
}

void TF_Nota_Faturada::cxGrid1DBTableView1CustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                                         TcxGridDBColumn*, TcxCellStyle& Style,
                                                         bool&) {
  // Runs for each cell drawn, so it reads the row's value by record number without moving the
  // cursor; moving it would fire AfterScroll and its queries during painting. Group rows have no
  // record and are left out.
  const TcxGridRow& row = Sender->Rows(RowIndex);
  if (!row.IsData) return;
  // The focused row counts as selected as soon as there is any selection. Selected rows get white
  // text, and their situation colour is not applied.
  bool selecionada = RowIndex == Sender->FocusedRowIndex() && Sender->SelectedRowCount() > 0;
  for (int i = 0; i < Sender->SelectedRowCount(); ++i)
    if (Sender->SelectedRows(i).Index == RowIndex) selecionada = true;
  if (selecionada) {
    Style.TextColor = clWhite;
    return;
  }
  TField* situacao = Q_Nota_Fiscal->FieldByName("DESCRICAO_SITUACAO");
  const std::string s = Q_Nota_Fiscal->RowValue(row.RecNo, situacao->Index()).AsString();
  // The texts are those produced by the DECODE in kNotaFiscal; a situation outside the four keeps
  // the grid's own colour.
  if (s == "Cancelada")
    Style.TextColor = Cor(128, 128, 128);
  else if (s == "Denegada")
    Style.TextColor = Cor(29, 158, 165);
  else if (s == "Impressa")
    Style.TextColor = clBlack;
  else if (s == "Gerada")
    Style.TextColor = Cor(0, 128, 0);
}

// Acts through the button, so a double click obeys the same visibility and state as the button
// itself.
void TF_Nota_Faturada::cxGrid1DBTableView1DblClick(TObject*) {
  if (b_modifica->Visible() && b_modifica->Enabled()) b_modifica->Click();
}

// ---- actions -----------------------------------------------------------------------

void TF_Nota_Faturada::b_SelecionarClick(TObject*) {
  // Going to the first note afterwards puts the focus on a selected row, which the printing and
  // release actions require.
  cxGrid1DBTableView1->SelectAll();
  Q_Nota_Fiscal->First();
}

void TF_Nota_Faturada::SpeedButton1Click(TObject*) {
  Log_Vorta = TextoLog("Liberação", true, false);
  TcxGridDBTableView* view = cxGrid1DBTableView1;
  bool atualSelecionada = false;
  // A selection counts only if it contains the focused row. Otherwise the clerk might act on rows
  // selected earlier while looking at another note.
  for (int i = 0; i < view->SelectedRowCount(); ++i)
    if (view->SelectedRows(i).Index == view->FocusedRowIndex()) atualSelecionada = true;
  if (view->SelectedRowCount() == 0 || !atualSelecionada) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mtInformation, {mbOK});
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
    Abort();
  }

  // Cancelled and denied notes are final: a release must not put them back
  // into the printing queue, so they stay out of the list handed over.
  const TBookmark volta = Q_Nota_Fiscal->GetBookmark();
  // Key 0 is emptied before it is filled, because rows left by an earlier action would be released
  // as well.
  LimpaClausulaIn(0);
  std::vector<std::string> fora;
  TField* chave = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA");
  TField* situacao = Q_Nota_Fiscal->FieldByName("SITUACAO");
  TField* numero = Q_Nota_Fiscal->FieldByName("NOTA_SAIDA");
  for (int i = 0; i < view->SelectedRowCount(); ++i) {
    const int recNo = view->SelectedRows(i).RecNo;
    const std::string s = Q_Nota_Fiscal->RowValue(recNo, situacao->Index()).AsString();
    if (s == "C" || s == "R")
      fora.push_back(Q_Nota_Fiscal->RowValue(recNo, numero->Index()).AsString());
    else
      InsereClausulaIn(0, Q_Nota_Fiscal->RowValue(recNo, chave->Index()));
  }
  Q_Nota_Fiscal->GotoBookmark(volta);

  if (MessageDlg("Deseja liberar as Notas Selecionadas para uma nova impressão? ", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  // The update adds 1000 to each released number and sets the situation back to generated: a
  // printed 1203 returns as 2203 in "G". The situation is tested again in SQL, since a note may
  // have been cancelled elsewhere after this list was read.
  auto liberar = Create<TQuery>();
  liberar->DatabaseName = "Data_Base";
  liberar->SQL.SetText(
      "UPDATE /*PRG# 4405*/ VORTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = NOTA_SAIDA + 1000, SITUACAO = "
      "'G'\n"
      " WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)\n"
      "   AND SITUACAO NOT IN ('C', 'R')");
  liberar->ExecSQL();
  GravaLogAuditoria(Log_Vorta, "update", "F_Nota_Faturada");
  MessageDlg("Processo concluído com sucesso!", mtInformation, {mbOK});
  if (!fora.empty()) {
    std::string lista;
    for (const std::string& n : fora) lista += (lista.empty() ? "" : ", ") + n;
    MessageDlg("Notas canceladas ou denegadas não são liberadas: " + lista + ".", mtInformation,
               {mbOK});
  }
  // The list is reloaded because the update went past the dataset; numbers and situations on
  // screen are still the old ones.
  Ativa_Query(RomaneioAtual());
}

void TF_Nota_Faturada::SpeedButton2Click(TObject*) {
  F_AtualizaObservacaoNota =
      make<TF_AtualizaObservacaoNota>(&Application(), "F_AtualizaObservacaoNota");
  Owned<TF_AtualizaObservacaoNota> dialogo(F_AtualizaObservacaoNota);
  dialogo->ShowModal();
}

// Undoes the invoicing of the current note's order in one transaction. A transaction already open
// is joined instead of starting a second one, which means that the commit or rollback below ends
// that one too. Refusing the question ends the click through Abort.
void TF_Nota_Faturada::B_DesfazerClick(TObject*) {
  if (MessageDlg("Deseja desfazer faturamento?", mtConfirmation, {mbYes, mbNo}) != mrYes) Abort();
  TDatabase* banco = Session().FindDatabase("Data_Base");
  if (!banco->InTransaction()) banco->StartTransaction();
  try {
    auto desfazer = Create<TQuery>();
    desfazer->DatabaseName = "Data_Base";
    desfazer->SQL.SetText(
        "BEGIN VORTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); "
        "END;");
    desfazer->ParamByName("seq_romaneio").SetAsFloat(RomaneioAtual());
    desfazer->ParamByName("sequencial_pedido")
        .SetValue(Q_Nota_Fiscal->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    desfazer->ExecSQL();
    if (banco->InTransaction()) banco->Commit();
  } catch (...) {
    if (banco->InTransaction()) banco->Rollback();
    throw;
  }
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  Ativa_Query(RomaneioAtual());
  // The cursor goes to the last note, the highest of the ordered list, which is where the next
  // undo would be allowed.
  Q_Nota_Fiscal->Last();
  AtualizaTotais();
}

void TF_Nota_Faturada::b_CancelarClick(TObject*) {
  // Under the separate emitter a cancellation has to be made there, so nothing is opened or logged
  // here.
  if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1) {
    MessageDlg("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Vorta.", mtInformation,
               {mbOK});
    return;
  }
  // The text is fixed before the dialog opens, while the note is still current, and is written to
  // the audit log only if the cancellation succeeded.
  Log_Vorta = TextoLog("Cancelamento", true, false);
  F_Nota_Fiscal_Cancela = make<TF_Nota_Fiscal_Cancela>(&Application(), "F_Nota_Fiscal_Cancela");
  Owned<TF_Nota_Fiscal_Cancela> dialogo(F_Nota_Fiscal_Cancela);
  dialogo->ShowModal();
  // Only a cancellation that was committed is recorded as one.
  if (dialogo->Cancelou) GravaLogAuditoria(Log_Vorta, "update", "F_Nota_Faturada");
  // The dialog is destroyed before the list is reloaded instead of at the end of the method.
  dialogo.reset();
  Ativa_Query(RomaneioAtual());
  CalculaPeso();
}

void TF_Nota_Faturada::b_volumesClick(TObject*) {
  F_Nota_Faturada_Volumes->AlteraRegistro(Q_Nota_Fiscal);
}

void TF_Nota_Faturada::b_Exportacao_FreteClick(TObject*) {
  if (!b_Exportacao_Frete->Enabled()) return;
  if (cxGrid1DBTableView1->SelectedRowCount() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mtInformation, {mbOK});
    return;
  }
  // The caption tells the state set by AtualizaBotaoFrete: notes without a freight document are
  // sent to generation first, and the export options open only when all notes have one.
  if (b_Exportacao_Frete->Caption == "Gerar CTRC") {
    MostraGerarFrete();
    if (b_Exportacao_Frete->Visible()) AtualizaBotaoFrete();
    return;
  }
  if (!b_Exportacao_Frete->Visible()) return;
  // The window is owned by this form, so it is freed by hand on both paths; left alone it would
  // live until this form closes.
  auto opcoes = make<TF_Nota_Faturada_CTRC>(this, "F_Nota_Faturada_CTRC");
  try {
    opcoes->ShowModal();
  } catch (...) {
    opcoes->Free();
    throw;
  }
  opcoes->Free();
  AtualizaBotaoFrete();
}

// novo_registro must be 1 before NovoRegistro is called, because AfterInsert cancels any insertion
// without it. The log entry names neither number nor total, as the new note has none yet. The
// reload shows what was really stored.
void TF_Nota_Faturada::b_AdicionaClick(TObject*) {
  Log_Vorta = TextoLog("Inclusão", false, false);
  GravaLogAuditoria(Log_Vorta, "insert", "F_Nota_Faturada");
  novo_registro = 1;
  F_Faturamento_Nota_Saida->NovoRegistro(Q_Nota_Fiscal);
  Ativa_Query(RomaneioAtual());
  CalculaPeso();
}

// A distribution on the romaneio keeps the clerk from adding notes by hand.
void TF_Nota_Faturada::BloqueiaAdicaoDistribuido() {
  if (Frigorifico() && Distribuido()) b_Adiciona->SetEnabled(false);
}

// The log is written before the change, so it holds the number and total the note had until then.
// After the reload AfterScroll may have enabled the add button again, so the distribution lock is
// applied once more behind it.
void TF_Nota_Faturada::b_modificaClick(TObject*) {
  Log_Vorta = TextoLog("Alteração", true, true);
  GravaLogAuditoria(Log_Vorta, "update", "F_Nota_Faturada");
  F_Faturamento_Nota_Saida->AlteraRegistro(Q_Nota_Fiscal);
  Ativa_Query(RomaneioAtual());
  BloqueiaAdicaoDistribuido();
  CalculaPeso();
}

// The log text and the key are taken first, since the note is no longer current after its
// deletion. The list is not loaded again here; the weight is.
void TF_Nota_Faturada::b_excluirClick(TObject*) {
  Log_Vorta = TextoLog("Exclusão", true, false);
  GravaLogAuditoria(Log_Vorta, "delete", "F_Nota_Faturada");
  numero_nota = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  F_Faturamento_Nota_Saida->ExcluiRegistro(Q_Nota_Fiscal);
  BloqueiaAdicaoDistribuido();
  CalculaPeso();
}

// ---- printing ----------------------------------------------------------------------

void TF_Nota_Faturada::ExigeSelecao(const char* mensagem) {
  // Returns only when there is a selection containing the focused row. Otherwise it shows the
  // message, gives the grid the focus and raises Abort, so callers need no test of their own.
  TcxGridDBTableView* view = cxGrid1DBTableView1;
  bool atualSelecionada = false;
  for (int i = 0; i < view->SelectedRowCount(); ++i)
    if (view->SelectedRows(i).Index == view->FocusedRowIndex()) atualSelecionada = true;
  if (view->SelectedRowCount() > 0 && atualSelecionada) return;
  MessageDlg(mensagem, mtInformation, {mbOK});
  if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
  Abort();
}

// The company whose number sequence applies: the one chosen on the invoicing screen, else the
// romaneio's, else 0.
double TF_Nota_Faturada::EmpresaFaturamento() const {
  TQuery* empresas = F_Faturamento->Q_Empresa;
  if (empresas->Active() && !empresas->IsEmpty())
    return empresas->FieldByName("CODIGO_EMPRESA")->AsFloat();
  TQuery* romaneio = F_Faturamento->Q_Romaneio;
  if (romaneio->Active() && !romaneio->IsEmpty())
    return romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  return 0;
}

void TF_Nota_Faturada::ImprimePorNome(const char* coluna, const char* mensagem) {
  // The setting in `coluna` holds the name of the print routine, which is looked up by that name
  // and given the address of this window's global pointer. Only the failure to find or load it
  // becomes a message; an error or Abort inside the routine passes on to the caller.
  try {
    const std::string nome = Trim(ValorConfiguracao(coluna).AsString());
    ExportPorNome<TImpressaoNotaFaturada>(nome)(&F_Nota_Faturada);
  } catch (const ErroCarregandoDll&) {
    MessageDlg(mensagem, mtError, {mbOK});
  }
}

// Compares the order's valid notes with its titles and answers whether printing may go on. Both
// sums arrive rounded to two decimals: notes of 100.00 against three titles of 33.33 differ by a
// cent and raise the question. It reads the current note, so the caller must have moved to it.
bool TF_Nota_Faturada::ConfereValorTitulos() {
  const Variant pedido = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  for (TQuery* q : {Q_ConferePedido, Q_ConfereTitulo}) {
    q->Close();
    q->ParamByName("sequencial_pedido").SetValue(pedido);
    q->Open();
  }
  const double notas = Q_ConferePedido->FieldByName("VALOR_1")->AsFloat();
  const double titulos = Q_ConfereTitulo->FieldByName("VALOR_1")->AsFloat();
  if (notas == titulos) return true;

  // With the lock set the clerk can only leave: the yes button is hidden, and confirma stays
  // false.
  const bool trava = !Q_Parametros->IsEmpty() &&
                     Q_Parametros->FieldByName("TRAVAR_FAT_VALOR_DIVERGENTE")->AsFloat() == 1;
  F_Faturamento_Mensagem = make<TF_Faturamento_Mensagem>(&Application(), "F_Faturamento_Mensagem");
  Owned<TF_Faturamento_Mensagem> painel(F_Faturamento_Mensagem);
  painel->Label1->Caption = "O Valor do Pedido " + FormatFloat("0", pedido.AsFloat()) + " (R$ " +
                            FormatFloat("###,###,##0.00", notas) + ") não confere ";
  painel->Label2->Caption = "com o valor do Título (R$ " + FormatFloat("###,###,##0.00", titulos) +
                            (trava ? ")!" : ")! Deseja continuar?");
  painel->btnSim->SetVisible(!trava);
  painel->btnNao->Caption = trava ? "&Sair" : "&Não";
  // Set before showing, so closing the window by other means than the yes button counts as a
  // refusal.
  painel->confirma = false;
  painel->ShowModal();
  return painel->confirma;
}

// Collects the selected notes, settles the first number and hands over to the company's print
// routine. Each refusal on the way is an Abort, so nothing after it runs. The list is reloaded at
// the end, since printing changes numbers and situations.
void TF_Nota_Faturada::b_imprime_notaClick(TObject*) {
  ExigeSelecao("ATENÇÃO: É necessário selecionar a(s) nota(s) !");

  notas_nfe.clear();
  doc_sem_validade = false;
  clausula_in.clear();
  LimpaClausulaIn(0);
  // Without NF-e the numbers are given here. In environment 1 the NF-e numbering applies and the
  // local print is skipped. In environment 2 both flags are true: the notes go to the NF-e side
  // and are also numbered and printed here.
  const bool nfe = utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2);
  const bool homologacao = utiliza_nfe == 1 && tipo_ambiente == 2;
  TcxGridDBTableView* view = cxGrid1DBTableView1;
  const TBookmark volta = Q_Nota_Fiscal->GetBookmark();
  Q_Nota_Fiscal->DisableControls();
  try {
    for (int i = 0; i < view->SelectedRowCount(); ++i) {
      // The cursor is really moved, because Situacao, the fields and ConfereValorTitulos read the
      // current note. The controls are detached meanwhile, and the bookmark brings the clerk's
      // note back.
      Q_Nota_Fiscal->SetRecNo(view->SelectedRows(i).RecNo);
      if (Situacao(Q_Nota_Fiscal, "Cancelada") || Situacao(Q_Nota_Fiscal, "Denegada")) continue;
      auto campo = [this](const char* nome) { return Q_Nota_Fiscal->FieldByName(nome); };
      const double chave = campo("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
      const std::string ramo = RamoAtividadeEmpresa(campo("CODIGO_EMPRESA")->AsInteger());
      const bool frig = ramo == "FRIG" || ramo == "SOAP";
      // Keys travel in two forms: FRIG and SOAP notes go into the table under key 0, the others
      // into a comma-separated text such as "101,102".
      if (frig)
        InsereClausulaIn(0, Variant(chave));
      else
        clausula_in += (clausula_in.empty() ? "" : ",") + FormatFloat("0", chave);

      // In environment 1 a note whose category asks for the document without fiscal validity stays
      // out of the NF-e list and sets the flag for that document. In environment 2 all selected
      // notes go to the NF-e list.
      const bool semValidade = campo("GERA_DOC_SEM_VALIDADE_FISCAL")->AsFloat() == 1;
      if (homologacao || (utiliza_nfe == 1 && tipo_ambiente == 1 && !semValidade))
        notas_nfe.push_back(static_cast<int32_t>(chave));
      else if (utiliza_nfe == 1 && tipo_ambiente == 1)
        doc_sem_validade = true;

      // Titles are compared only if all conditions hold: company of activity FRIG or SOAP, its
      // CODIGO_PAIS "55", a category operation other than "B" and at least one title. One refused
      // note stops the whole print, and the catch below attaches the controls again.
      if (frig && campo("CODIGO_PAIS")->AsString() == "55" &&
          campo("OPERACAO_PEDIDO")->AsString() != "B" && campo("EXISTE_TITULO")->AsFloat() != 0 &&
          !ConfereValorTitulos())
        Abort();
    }
  } catch (...) {
    Q_Nota_Fiscal->EnableControls();
    throw;
  }
  Q_Nota_Fiscal->GotoBookmark(volta);
  Q_Nota_Fiscal->EnableControls();

  F_Numero_Nota = make<TF_Numero_Nota>(&Application(), "F_Numero_Nota");
  Owned<TF_Numero_Nota> numero(F_Numero_Nota);
  const bool controla = controla_formulario > 0;
  const bool numeraAqui = !nfe || homologacao;
  const std::string ramo = RamoNotas();
  const bool frig = ramo == "FRIG" || ramo == "SOAP";
  // Series and species are those of the note the cursor was put back on, and they apply to the
  // number search for the whole selection.
  const Variant serie = Q_Nota_Fiscal->FieldByName("SERIE_CATEGORIA")->Value();
  const Variant especie = Q_Nota_Fiscal->FieldByName("ESPECIE_CATEGORIA")->Value();
  if (controla) {
    const double empresa = EmpresaFaturamento();
    Owned<TQuery> proposta;
    // FRIG and SOAP companies continue the highest number within series, species and company;
    // others continue the company's sequence table. Either way 1202 as the last number proposes
    // 1203 and an empty table proposes 1. For NF-e in environment 1 the database function supplies
    // the number.
    if (numeraAqui && frig)
      proposta = AbreQuery(
          "SELECT /*PRG# 4405*/ NVL(MAX(NOTA_SAIDA), 0) + 1 NUMERO FROM VORTA_MAT.NOTA_SAIDA\n"
          " WHERE SERIE = :serie AND ESPECIE = :especie AND CODIGO_EMPRESA = :empresa",
          {{"serie", serie}, {"especie", especie}, {"empresa", Variant(empresa)}});
    else if (numeraAqui)
      proposta = AbreQuery(
          "SELECT /*PRG# 4405*/ NVL(MAX(SEQUENCIA_NOTA), 0) + 1 NUMERO\n"
          "  FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = :empresa",
          {{"empresa", Variant(empresa)}});
    else
      proposta = AbreQuery(
          "SELECT /*PRG# 4405*/ VORTA_MAT.GERAR_NUMERO_NFE(:empresa, 'NS') NUMERO FROM DUAL",
          {{"empresa", Variant(empresa)}});
    // The proposal reaches the number dialog through v_numero_aux, and the clerk's entry comes
    // back as text in v_aux.
    v_numero_aux = proposta->FieldByName("NUMERO")->AsFloat();
    numero->ShowModal();
    // A cancelled number dialog ends the print there: nothing is asked or printed.
    if (!numero->ok) Abort();
    if (!TryStrToFloat(Trim(v_aux), numero_nota_inicial)) {
      MessageDlg("Número Inválido!", mtWarning, {mbOK});
      Abort();
    }
    if (numeraAqui) {
      // A number other than the proposed one needs the clerk's confirmation. Proposed 1203 and
      // typed 1250, the question is asked; leaving the proposal skips it.
      if (v_numero_aux != numero_nota_inicial &&
          MessageDlg("A última Nota de Saída impressa foi a " + FormatFloat("0", v_numero_aux) +
                         "\r" + "Confirma a Impressão da Nota de número: " +
                         FormatFloat("0", numero_nota_inicial) + "?",
                     mtConfirmation, {mbYes, mbNo}) != mrYes)
        Abort();
      // Within company, series and species a number may occur once, so a number already taken ends
      // the print before anything is changed.
      if (frig) {
        auto existe = AbreQuery(
            "SELECT /*PRG# 4405*/ 1 FROM VORTA_MAT.NOTA_SAIDA\n"
            " WHERE NOTA_SAIDA = :nota AND CODIGO_EMPRESA = :empresa\n"
            "   AND SERIE = :serie AND ESPECIE = :especie",
            {{"nota", Variant(numero_nota_inicial)},
             {"empresa", Variant(empresa)},
             {"serie", serie},
             {"especie", especie}});
        if (!existe->IsEmpty()) {
          MessageDlg(" Já existe uma Nota impressa com este mesmo número!", mtError, {mbOK});
          Abort();
        }
      }
    }
  }

  if (nfe) {
    TelaIndisponivel("TF_NFe");
    if (doc_sem_validade) ImprimeDocSemValidade();
  }
  if (numeraAqui)
    ImprimePorNome("imprime_nota_saida", "Não foi possível executar a impressão da(s) nota(s)!");
  // The number dialog stays alive until the print routine has returned.
  numero.reset();
  Ativa_Query(RomaneioAtual());
}

// Hands the selected notes over in two ways at once: all of them under key 1, and additionally
// under key 0 or in clausula_in depending on the company's activity. Unlike note printing it does
// not require the focused row to be part of the selection, and it does not leave out cancelled
// notes.
void TF_Nota_Faturada::b_imprime_duplicataClick(TObject*) {
  TcxGridDBTableView* view = cxGrid1DBTableView1;
  if (view->SelectedRowCount() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !", mtInformation, {mbOK});
    Abort();
  }
  LimpaClausulaIn(1);
  clausula_in.clear();
  LimpaClausulaIn(0);
  const TBookmark volta = Q_Nota_Fiscal->GetBookmark();
  // The catch attaches the controls again on an error; without it the grid would stay frozen.
  Q_Nota_Fiscal->DisableControls();
  try {
    for (int i = 0; i < view->SelectedRowCount(); ++i) {
      Q_Nota_Fiscal->SetRecNo(view->SelectedRows(i).RecNo);
      const double chave = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
      InsereClausulaIn(1, Variant(chave));
      if (Frigorifico())
        InsereClausulaIn(0, Variant(chave));
      else
        clausula_in += (clausula_in.empty() ? "" : ",") + FormatFloat("0", chave);
    }
  } catch (...) {
    Q_Nota_Fiscal->EnableControls();
    throw;
  }
  Q_Nota_Fiscal->GotoBookmark(volta);
  Q_Nota_Fiscal->EnableControls();
  VerificouCondEspeciais = false;
  ImprimePorNome("imprime_duplicata", "Não foi possível executar a impressão da(s) duplicata(s)!");
}

void TF_Nota_Faturada::b_imprime_boletoClick(TObject*) {
  clausula_in.clear();
  TelaIndisponivel("TF_Nota_Faturada_Detalhe_Impressao");
}

// The delivery order is the invoicing screen's own report over key 0: one
// layout for both screens.
void TF_Nota_Faturada::b_ordem_entregaClick(TObject*) {
  // Takes all generated and printed notes of the romaneio, whatever is selected in the grid. The
  // notes go into key 0 before the report's query is opened.
  LimpaClausulaIn(0);
  auto notas = AbreQuery(
      "SELECT /*PRG# 4405*/ NS.SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA NS\n"
      " WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio\n"
      "   AND NS.SEQUENCIAL_NOTA_SAIDA > 0\n"
      "   AND NS.SITUACAO IN ('G', 'I')\n"
      " ORDER BY NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_NOTA_SAIDA",
      {{"romaneio", Variant(RomaneioAtual())}});
  for (notas->First(); !notas->Eof(); notas->Next())
    InsereClausulaIn(0, notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  if (notas->IsEmpty()) {
    MessageDlg("Não há ordens de entrega a serem impressas !", mtInformation, {mbOK});
    Abort();
  }
  TQuery* q = F_Faturamento->Q_Ordem_Carregamento;
  // Closed and opened again so that it reads the keys just written and not the rows of an earlier
  // run. It is closed on both ways out, after a failed preview too.
  q->Close();
  q->Open();
  try {
    F_Faturamento->RP_Ordem_Carregamento->DeviceType = "Preview";
    Owned<TF_Preview> preview = Create<TF_Preview>();
    F_Preview = preview.get();
    preview->Execute(F_Faturamento->RP_Ordem_Carregamento.get());
  } catch (...) {
    q->Close();
    throw;
  }
  q->Close();
}

// Makes sure the selected notes have prescriptions, issuing the missing ones, and then opens the
// window that lists them. The warning about products without a culture concerns the current note
// alone.
void TF_Nota_Faturada::b_receituarioClick(TObject*) {
  LimpaClausulaIn(1);
  ExigeSelecao("ATENÇÃO: É necessário selecionar a(s) nota(s) !");

  // Products whose unit product was ordered without a culture get no
  // prescription from the database; the clerk is told which.
  auto semCultura = AbreQuery(
      "SELECT /*PRG# 4405*/ DISTINCT PR.CODIGO_PRODUTO\n"
      "  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR, VORTA_MAT.NOTA_SAIDA NS\n"
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
      "   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "   AND EXISTS (SELECT 1 FROM VORTA_VEN.PRODUTO P2, VORTA_MAT.MATERIAL M,\n"
      "                      VORTA_VEN.ITEM_PEDIDO IP\n"
      "                WHERE P2.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
      "                  AND M.CODIGO_MATERIAL = P2.CODIGO_MATERIAL\n"
      "                  AND P2.UNIDADE = M.UNIDADE AND P2.QUANTIDADE_CAIXA = 1\n"
      "                  AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
      "                  AND IP.SEQUENCIAL_PRODUTO = P2.SEQUENCIAL_PRODUTO\n"
      "                  AND IP.ID_CULTURA IS NULL)\n"
      " ORDER BY PR.CODIGO_PRODUTO",
      {{"sequencial_nota_saida", Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  if (!semCultura->IsEmpty()) {
    std::string codigos;
    for (semCultura->First(); !semCultura->Eof(); semCultura->Next())
      codigos +=
          (codigos.empty() ? "" : ", ") + semCultura->FieldByName("CODIGO_PRODUTO")->AsString();
    MessageDlg("As receitas para os produtos " + codigos +
                   " não foram geradas porque não possuem culturas no cadastro de pedidos !",
               mtWarning, {mbOK});
  }

  TcxGridDBTableView* view = cxGrid1DBTableView1;
  const TBookmark volta = Q_Nota_Fiscal->GetBookmark();
  // Asked once, at the first note that needs it, and then used for the remaining ones. If all
  // notes already have prescriptions the search does not appear.
  Variant agronomo;
  Q_Nota_Fiscal->DisableControls();
  try {
    for (int i = 0; i < view->SelectedRowCount(); ++i) {
      Q_Nota_Fiscal->SetRecNo(view->SelectedRows(i).RecNo);
      if (Situacao(Q_Nota_Fiscal, "Cancelada") || Situacao(Q_Nota_Fiscal, "Denegada")) continue;
      const Variant nota = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
      auto emitidos = AbreQuery(
          "SELECT /*PRG# 4405*/ COUNT(*) QUANTIDADE\n"
          "  FROM VORTA_AGR.EMISSAO_RECEITUARIO E, VORTA_VEN.ITEM_SAIDA_PRODUTO I\n"
          " WHERE I.ID_ITEM_SAIDA_PRODUTO = E.ID_ITEM_SAIDA_PRODUTO\n"
          "   AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
          {{"sequencial_nota_saida", nota}});
      // Prescriptions already issued are not issued again; the note is just added to key 1.
      if (emitidos->FieldByName("QUANTIDADE")->AsFloat() > 0) {
        InsereClausulaIn(1, nota);
        continue;
      }
      if (agronomo.IsNull()) {
        // An existing search window is reused; otherwise a temporary one is made, and `propria`
        // destroys it at the end of this block. The answer is column 2 of the statement, the
        // agronomist's id, and only agronomists with an open ART are offered.
        TF_PesquisaGlobal* pesquisa = F_PesquisaGlobal;
        Owned<TF_PesquisaGlobal> propria;
        if (!pesquisa) {
          propria = Create<TF_PesquisaGlobal>();
          pesquisa = propria.get();
        }
        pesquisa->Query->Close();
        pesquisa->Query->SQL.SetText(
            "SELECT /*PRG# 4405*/ DISTINCT A.NOME \"Nome\", A.ID_AGRONOMO \"Código\", "
            "A.CPF \"CPF\"\n"
            "  FROM VORTA_AGR.AGRONOMO A, VORTA_AGR.AGRONOMO_ART ART\n"
            " WHERE ART.ID_AGRONOMO = A.ID_AGRONOMO\n"
            "   AND ART.ENCERRADO = 0\n"
            "   AND A.NOME LIKE :wordsearch\n"
            " ORDER BY A.NOME");
        pesquisa->ResultField = 2;
        pesquisa->WordSearch = true;
        agronomo = pesquisa->Open();
      }
      // A cancelled search leaves this note out. As no agronomist is set yet, the next note
      // without prescriptions opens the search again.
      if (agronomo.IsNull()) continue;
      InsereClausulaIn(1, nota);
      auto emite = Create<TQuery>();
      emite->DatabaseName = "Data_Base";
      emite->SQL.SetText(
          "Begin VORTA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(:id_agronomo, "
          ":sequencial_nota_saida); End;");
      // The package issues the prescriptions of one note per call, signed by the chosen
      // agronomist; an error stops the loop and attaches the controls before it is passed on.
      emite->ParamByName("id_agronomo").SetValue(agronomo);
      emite->ParamByName("sequencial_nota_saida").SetValue(nota);
      emite->ExecSQL();
    }
  } catch (...) {
    Q_Nota_Fiscal->EnableControls();
    throw;
  }
  Q_Nota_Fiscal->GotoBookmark(volta);
  Q_Nota_Fiscal->EnableControls();

  F_Receituarios = make<TF_Receituarios>(this, "F_Receituarios");
  Owned<TF_Receituarios> receituarios(F_Receituarios);
  receituarios->Q_ReceituarioB->Open();
  receituarios->ShowModal();
}

// Prints one form per prescription issue. The issues are read from CLAUSULA_IN key 0, which here
// must hold issue ids and not note keys, so the caller has to fill it beforehand. The positions
// are those of a fixed form of 66 lines.
void TF_Nota_Faturada::Imprime_Receituario() {
  Q_Receituario->Close();
  Q_Receituario->Open();
  TRDprint* rd = RDReceituario;
  rd->TamanhoQteLinhas = 66;
  rd->TamanhoQteColunas = 166;
  rd->FonteTamanhoPadrao = S12cpp;
  rd->Abrir();
  // Leaving the printer setup closes the query and aborts before a page is printed.
  if (!rd->Setup()) {
    Q_Receituario->Close();
    Abort();
  }
  auto campo = [this](const char* nome) { return Q_Receituario->FieldByName(nome)->AsString(); };
  auto numero = [this](const char* nome) { return Q_Receituario->FieldByName(nome)->AsFloat(); };
  const TFontes comprimido{comp17};
  // Texts of many lines fill at most `maximo` lines from `linha`; a line
  // too long for the form goes on in the line below.
  auto texto = [&](const char* nome, int linha, int maximo) {
    TStrings linhas;
    linhas.SetText(campo(nome));
    int usadas = 0;
    for (const std::string& l : linhas.Lines()) {
      // A text of 126 characters or more takes two lines: 125 in the first and up to 125 in the
      // second, the rest being cut. With 11 lines allowed and 10 used, a long line no longer fits;
      // the loop ends there and the lines after it are not printed either.
      const std::string limpa = TiraCaracteresEspeciais(l);
      const bool dupla = Length(limpa) >= 126;
      if (usadas + (dupla ? 2 : 1) > maximo) break;
      rd->ImpF(linha + usadas++, 5, Copy(limpa, 1, 125), comprimido);
      if (dupla) rd->ImpF(linha + usadas++, 5, Copy(limpa, 126, 125), comprimido);
    }
  };
  bool primeira = true;
  for (Q_Receituario->First(); !Q_Receituario->Eof(); Q_Receituario->Next()) {
    // The page break comes before each prescription but the first, so there is no empty page at
    // either end.
    if (!primeira) rd->Novapagina();
    primeira = false;
    rd->Imp(5, 49, AlinhaDireita(campo("NUMERO_RECEITUARIO"), 8));
    rd->Imp(5, 70, AlinhaDireita(campo("NUMERO_ART"), 12));
    rd->Imp(8, 5, campo("CLIENTE"));
    rd->Imp(10, 60, campo("NOTA"));
    rd->Imp(11, 5, campo("PROPRIEDADE"));
    rd->Imp(14, 5, campo("CULTURA"));
    rd->Imp(14, 30, campo("DIAGNOSTICO"));
    rd->ImpF(18, 5, campo("NOME_COMERCIAL"), comprimido);
    // The area is null when the product has no dose, as the query does not divide by 0; the form
    // then shows a blank instead of 0.
    const std::string area = Q_Receituario->FieldByName("AREA")->IsNull()
                                 ? ""
                                 : FormatFloat(",0.00####", numero("AREA"));
    rd->ImpF(18, 30, AlinhaDireita(area, 12), comprimido);
    rd->ImpF(18, 40, campo("DESCRICAO_UNIDADE_AREA"), comprimido);
    rd->ImpF(
        18, 50,
        FormatFloat("0.000", numero("DOSE")) + campo("UNIDADE_DOSE") + "/" + campo("UNIDADE_AREA"),
        comprimido);
    rd->ImpF(18, 78, AlinhaDireita(campo("NUMERO_APLICACOES"), 3), comprimido);
    rd->ImpF(21, 5, campo("FORMULACAO"), comprimido);
    rd->ImpF(21, 30, campo("FORMA_APLICACAO"), comprimido);
    rd->ImpF(21, 71, FormatFloat(",0.0000", numero("TOTAL_COMPRA")), comprimido);
    rd->ImpF(21, 90, campo("UNIDADE_COMPRA"), comprimido);
    rd->ImpF(24, 5, campo("CONCENTRACAO"), comprimido);
    rd->ImpF(24, 30, campo("EPOCA_APLICACAO"), comprimido);
    rd->ImpF(24, 71, campo("INTERVALO_SEGURANCA"), comprimido);
    texto("MANUSEIO", 26, 11);
    texto("RECOMENDACAO", 37, 13);
    rd->Imp(52, 26, campo("AGRONOMO"));
    rd->Imp(54, 12, campo("ENDERECO_AGRONOMO"));
    rd->Imp(56, 7,
            FormatDateTime("dd/mm/yyyy", Q_Receituario->FieldByName("DATA_EMISSAO")->AsDateTime()));
    rd->Imp(56, 32, campo("CPF"));
    rd->Imp(56, 60, campo("CREA"));
    rd->Imp(56, 82, campo("VISTO"));
  }
  Q_Receituario->Close();
  rd->Fechar();
}

// Builds the report without fiscal value once, in code: three queries, their pipelines and the
// bands. Nothing is opened here; ImprimeDocSemValidade opens the queries for each print.
void TF_Nota_Faturada::CriaDocSemValidade() {
  Q_Doc = QueryDaTela(this, "Q_Doc", DocNotas());
  // Titles in an index are converted at the rate of the note's issue day: 100.00 at a rate of 5.20
  // prints 520.00. Without an index, or without a rate for that day, the factor is 1 and the value
  // prints as stored.
  Q_Tit = QueryDaTela(
      this, "Q_Tit",
      std::string("SELECT /*PRG# 4405*/ RT.SEQUENCIAL_NOTA_SAIDA, T.NUMERO_TITULO, ") +
          kVencimento +
          " DATA_VENCIMENTO,\n"
          "       T.VALOR * NVL((SELECT MAX(VI.VALOR) FROM VORTA_FIN.VALOR_INDICE VI\n"
          "                       WHERE VI.CODIGO_INDICE = T.CODIGO_INDICE\n"
          "                         AND VI.DATA = TRUNC(NS.DATA_EMISSAO)), 1) VALOR\n"
          "  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,\n"
          "       VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_MAT.NOTA_SAIDA NS\n"
          " WHERE RT.SEQUENCIAL_NOTA_SAIDA IN (" +
          kNotasDoc +
          ")\n"
          "   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
          "   AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA\n"
          "   AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA\n"
          " ORDER BY RT.SEQUENCIAL_NOTA_SAIDA, 3, T.NUMERO_TITULO");
  // Sold by area or volume, the weight column shows the quantity.
  Q_Item = QueryDaTela(
      this, "Q_Item",
      std::string(
          "SELECT /*PRG# 4405*/ I.SEQUENCIAL_NOTA_SAIDA, PR.CODIGO_PRODUTO,\n"
          "       PR.DESCRICAO, I.QUANTIDADE, PR.UNIDADE,\n"
          "       DECODE(PR.UNIDADE, 'm2', I.QUANTIDADE, 'lt', I.QUANTIDADE, I.PESO) PESO,\n"
          "       I.VALOR_UNITARIO, I.CODIGO_SITUACAO_TRIBUTARIA, I.ALIQUOTA_ICMS, I.VALOR_TOTAL\n"
          "  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR\n"
          " WHERE I.SEQUENCIAL_NOTA_SAIDA IN (") +
          kNotasDoc +
          ")\n"
          "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
          " ORDER BY I.SEQUENCIAL_NOTA_SAIDA, PR.CODIGO_PRODUTO");
  // The order is relied on below: pipeline 0 feeds the document, 1 its titles and 2 its items.
  for (TQuery* q : {Q_Doc, Q_Tit, Q_Item})
    pipelinesDoc_.push_back(std::make_unique<TDataSetPipeline>(*q));

  ppReport_Doc = std::make_unique<TBandedReport>();
  TBandedReport& r = *ppReport_Doc;
  r.Name = "ppReport_Doc";
  r.Title = "Documento sem valor fiscal";
  r.DataPipeline = pipelinesDoc_[0].get();
  // The logo is loaded at the first print. The flag is set before loading, so a company without a
  // logo is not asked again for each later print.
  r.BeforePrint = [this] {
    if (logoDoc_) return;
    logoDoc_ = true;
    if (std::unique_ptr<RgbImage> logo = LogotipoEmpresa()) ppImageLogoDoc->Picture = *logo;
  };
  auto rotulo = [](TReportBand& b, const char* name, const char* caption, double left, double top,
                   double width = 0) -> TReportItem& {
    TReportItem& item = b.AddLabel(name, caption, left, top, width);
    item.Font.Bold = true;
    return item;
  };
  // The item's name is derived from the field, so within this report a field should be placed
  // through this helper once; the sub-reports name their texts themselves.
  auto dado = [](TReportBand& b, const char* campo, double left, double top,
                 double width) -> TReportItem& {
    return b.AddDBText(std::string("ppDBText") + campo, campo, left, top, width);
  };
  const double largura = r.PrintableWidth();

  // Each note on pages of its own: company, addressee, invoice, products
  // and transport.
  TReportGroup& grupo = r.AddGroup("SEQUENCIAL_NOTA_SAIDA");
  // A new key starts a new page, so the query's rows must keep each note together, which one row
  // per note guarantees.
  grupo.NewPage = true;
  TReportBand& cabecalho = *grupo.Header;
  cabecalho.Height = 75;
  ppImageLogoDoc = &cabecalho.Add(TItemKind::Image, "ppImageLogo", 0, 0, 30, 20);
  dado(cabecalho, "NOME_EMPRESA", 35, 0, 110).Font.Bold = true;
  dado(cabecalho, "ENDERECO_EMPRESA", 35, 6, 110);
  dado(cabecalho, "CIDADE_EMPRESA", 35, 11, 110);
  dado(cabecalho, "FONE_EMPRESA", 35, 16, 110);
  dado(cabecalho, "SITE_EMPRESA", 35, 21, 110);
  rotulo(cabecalho, "ppLabelNo", "No.", 150, 0, 12);
  dado(cabecalho, "NUMERO", 163, 0, 34);
  rotulo(cabecalho, "ppLabelSerie", "Série", 150, 6, 12);
  dado(cabecalho, "SERIE", 163, 6, 34);
  cabecalho.AddLine("ppLine1", 0, 28, largura);
  rotulo(cabecalho, "ppLabelDestinatario", "Destinatário", 0, 30);
  dado(cabecalho, "RAZAO_SOCIAL", 0, 36, 120);
  rotulo(cabecalho, "ppLabelEmissao", "Emissão", 125, 36, 20);
  dado(cabecalho, "DATA_EMISSAO", 146, 36, 30).DisplayFormat = "dd/mm/yyyy";
  rotulo(cabecalho, "ppLabelCnpj", "CNPJ/CPF", 0, 42, 20);
  dado(cabecalho, "CNPJ_CPF", 21, 42, 50);
  rotulo(cabecalho, "ppLabelIE", "Insc. Estadual", 75, 42, 28);
  dado(cabecalho, "INSCRICAO_ESTADUAL", 104, 42, 40);
  dado(cabecalho, "ENDERECO", 0, 48, 100);
  dado(cabecalho, "BAIRRO", 105, 48, 50);
  dado(cabecalho, "CEP", 160, 48, 37);
  dado(cabecalho, "CIDADE", 0, 54, 80);
  dado(cabecalho, "TELEFONE", 85, 54, 40);
  dado(cabecalho, "UF", 130, 54, 10);
  rotulo(cabecalho, "ppLabelSaida", "Saída", 0, 60, 14);
  dado(cabecalho, "DATA_SAIDA", 15, 60, 30).DisplayFormat = "dd/mm/yyyy";
  dado(cabecalho, "HORA_SAIDA", 50, 60, 20);
  rotulo(cabecalho, "ppLabelFatura", "Fatura", 0, 68);

  TReportBand& detalhe = r.DetailBand();
  detalhe.Height = 70;
  // The sub-report shows only the titles whose note key equals that of the current document row;
  // its query holds the titles of all selected notes. The products further down are linked the
  // same way.
  TReportItem& fatura = detalhe.Add(TItemKind::SubReport, "ppSubReportFatura", 0, 0, largura, 0);
  fatura.MasterLinkField = "SEQUENCIAL_NOTA_SAIDA";
  fatura.DetailLinkField = "SEQUENCIAL_NOTA_SAIDA";
  fatura.Report->DataPipeline = pipelinesDoc_[1].get();
  TReportBand& titulo = fatura.Report->DetailBand();
  titulo.Height = 5;
  titulo.AddDBText("ppDBTextNumeroTitulo", "NUMERO_TITULO", 0, 0, 40);
  titulo.AddDBText("ppDBTextVencimento", "DATA_VENCIMENTO", 45, 0, 30).DisplayFormat = "dd/mm/yyyy";
  titulo.AddDBText("ppDBTextValorTitulo", "VALOR", 80, 0, 35).DisplayFormat = "#,##0.00";

  rotulo(detalhe, "ppLabelProdutos", "Dados do Produto", 0, 8);
  TReportItem& produtos =
      detalhe.Add(TItemKind::SubReport, "ppSubReportProdutos", 0, 14, largura, 0);
  produtos.MasterLinkField = "SEQUENCIAL_NOTA_SAIDA";
  produtos.DetailLinkField = "SEQUENCIAL_NOTA_SAIDA";
  produtos.Report->DataPipeline = pipelinesDoc_[2].get();
  // Columns are placed by hand: each left edge lies one unit beyond the previous column's end, as
  // 16 + 60 = 76 and the next starts at 77. The last ends at 171 + 26 = 197, so widening one means
  // moving those to its right.
  TReportBand& item = produtos.Report->DetailBand();
  item.Height = 5;
  item.AddDBText("ppDBTextCodigo", "CODIGO_PRODUTO", 0, 0, 15);
  item.AddDBText("ppDBTextDescricao", "DESCRICAO", 16, 0, 60);
  item.AddDBText("ppDBTextQuantidade", "QUANTIDADE", 77, 0, 18).DisplayFormat = "#,##0.00";
  item.AddDBText("ppDBTextUnidade", "UNIDADE", 96, 0, 10);
  item.AddDBText("ppDBTextPeso", "PESO", 107, 0, 20).DisplayFormat = "#,##0.000";
  item.AddDBText("ppDBTextUnitario", "VALOR_UNITARIO", 128, 0, 20).DisplayFormat = "#,##0.0000";
  item.AddDBText("ppDBTextCst", "CODIGO_SITUACAO_TRIBUTARIA", 149, 0, 10);
  item.AddDBText("ppDBTextAliquota", "ALIQUOTA_ICMS", 160, 0, 10).DisplayFormat = "0.##";
  item.AddDBText("ppDBTextTotalItem", "VALOR_TOTAL", 171, 0, 26).DisplayFormat = "#,##0.00";
  rotulo(detalhe, "ppLabelTotalProdutos", "Valor Total de Produtos", 110, 22, 50);
  dado(detalhe, "TOTAL_PRODUTOS", 161, 22, 36).DisplayFormat = "#,##0.00";

  rotulo(detalhe, "ppLabelTransportador", "Transportador / Volumes Transportados", 0, 30);
  dado(detalhe, "NOME_TRANSPORTADORA", 0, 36, 100);
  rotulo(detalhe, "ppLabelFrete", "Frete por conta", 105, 36, 30);
  // The two labels explain the code printed beside them, the 1 or 2 that DocNotas makes from
  // freight type 'C' or 'F'.
  detalhe.AddLabel("ppLabelEmitente", "1 - Emitente", 136, 36, 28);
  detalhe.AddLabel("ppLabelDestinatario2", "2 - Destinatário", 136, 41, 32);
  dado(detalhe, "TIPO_FRETE", 170, 36, 8);
  rotulo(detalhe, "ppLabelPlaca", "Placa", 0, 46, 14);
  dado(detalhe, "PLACA_VEICULO", 15, 46, 25);
  dado(detalhe, "UF_PLACA", 45, 46, 10);
  dado(detalhe, "CNPJ_TRANSPORTADORA", 60, 46, 50);
  dado(detalhe, "ENDERECO_TRANSPORTADORA", 0, 51, 100);
  dado(detalhe, "CIDADE_TRANSPORTADORA", 105, 51, 50);
  dado(detalhe, "UF_TRANSPORTADORA", 160, 51, 10);
  dado(detalhe, "IE_TRANSPORTADORA", 175, 51, 22);
  dado(detalhe, "QUANTIDADE_VOLUMES", 0, 57, 20).DisplayFormat = "0";
  dado(detalhe, "ESPECIE_VOLUMES", 25, 57, 50);
  dado(detalhe, "MARCA", 80, 57, 40);
  dado(detalhe, "PESO_BRUTO", 125, 57, 35).DisplayFormat = "#,##0.000";
  dado(detalhe, "PESO_LIQUIDO", 162, 57, 35).DisplayFormat = "#,##0.000";
}

// The queries are closed and opened so that they read the keys of this print. The notes are marked
// printed only after the preview has returned without an error; if it raises, the queries are
// closed and the situations stay as they were.
void TF_Nota_Faturada::ImprimeDocSemValidade() {
  for (TQuery* q : {Q_Doc, Q_Tit, Q_Item}) {
    q->Close();
    q->Open();
  }
  try {
    ppReport_Doc->DeviceType = "Preview";
    Owned<TF_Preview> preview = Create<TF_Preview>();
    F_Preview = preview.get();
    preview->Execute(ppReport_Doc.get());
  } catch (...) {
    for (TQuery* q : {Q_Doc, Q_Tit, Q_Item}) q->Close();
    throw;
  }
  for (TQuery* q : {Q_Doc, Q_Tit, Q_Item}) q->Close();
  auto marca = Create<TQuery>();
  marca->DatabaseName = "Data_Base";
  // Marks the notes through the same kNotasDoc selection that chose what was shown, so key 0 must
  // not be changed in between. A selected note whose category does not ask for this document keeps
  // its situation.
  marca->SQL.SetText(std::string("UPDATE /*PRG# 4405*/ VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I'\n"
                                 " WHERE SEQUENCIAL_NOTA_SAIDA IN (") +
                     kNotasDoc + ")");
  marca->ExecSQL();
}

// The accelerator marks are removed from the caption, so "&Ordem Entrega" is reported as "Ordem
// Entrega". A sender that is not a control gives an empty name.
void TF_Nota_Faturada::TelaIndisponivelClick(TObject* Sender) {
  auto* b = dynamic_cast<TControl*>(Sender);
  std::string nome = b ? b->Caption : "";
  std::string limpo;
  for (char c : nome)
    if (c != '&') limpo += c;
  TelaIndisponivel(limpo);
}

}  // namespace vorta
