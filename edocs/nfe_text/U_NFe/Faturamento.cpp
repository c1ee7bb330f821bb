// Kind "F": the outgoing note invoiced from a shipment. Where each value of
// the layout comes from, and the note's records.
#include <cmath>

#include "edocs/nfe_text/U_NFe/Texto.h"
#include "edocs/nfe_text/U_NFe/Tipos.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/os/KeyStore.h"

namespace vorta::nfe_texto {

namespace {

// The requested notes (key 1) that the emitter may read: in homologation,
// or in production for a category that issues documents without fiscal
// validity. The company's postcode must name a city and the note must have
// a tax line; other notes make no row and are listed to the user.
const char* const kNotasFaturamento = R"sql(
SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, NS.ID_NOTA_FISCAL,
       '55' "mod", '1' "tpNF", '1' "finNFe", NS.CODIGO_EMPRESA, NS.NOTA_SAIDA "nNF",
       NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_PEDIDO,
       TRIM(P.VERSAO_XML_NFE) "versao",
       VORTA_MAT.CHAVE_ACESSO_NFE(NS.SEQUENCIAL_NOTA_SAIDA, 'S') CHAVE_ACESSO,
       VORTA.CODIGO_UF_IBGE(E.UF) "cUF",
       SUBSTR(VORTA_VEN.CONCATENA_CFOP_SAIDA(NS.SEQUENCIAL_NOTA_SAIDA), 1, 60) "natOp",
       NVL(CPG.TIPO_CONDICAO, 0) "indPag",
       NVL(VORTA.SO_NUMERO(NS.SERIE), '1') "serie",
       TO_CHAR(NS.DATA_EMISSAO, 'YYYY-MM-DD') "dEmi",
       TO_CHAR(NS.DATA_SAIDA, 'YYYY-MM-DD') "dSaiEnt",
       CIE.CODIGO_MUNICIPIO_IBGE "cMunFG",
       NVL(P.FORMATO_IMPRESSAO_DANFE, 1) "tpImp",
       NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) "tpAmb",
       TRIM(P.VERSAO_PROCESSO_EMISSAO_NFE) "verProc",
       E.RAZAO_SOCIAL "xNome", E.NOME_FANTASIA "xFant",
       VORTA.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, 'J') "IE",
       E.INSCRICAO_MUNICIPAL "IM", E.CNAE, VORTA.SO_NUMERO(E.CGC) "CNPJ",
       E.ENDERECO "xLgr", E.NUMERO "nro", E.BAIRRO "xBairro",
       CIE.CODIGO_MUNICIPIO_IBGE "cMun", CIE.DESCRICAO "xMun", E.UF "UF",
       VORTA.SO_NUMERO(E.CEP) "CEP", E.TELEFONE "fone", E.SIF, E.CGC CNPJ_EMPRESA,
       C.RAZAO_SOCIAL "xNomedest",
       VORTA.COMPLETAR_IE(C.INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA) "IEdest",
       SUBSTR(C.SUFRAMA, 1, 9) "ISUF", C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,
       C.TIPO_PESSOA, VORTA.SO_NUMERO(C.CGC) "CNPJdest",
       C.ENDERECO "xLgrdest", EN.NUMERO "nrodest", C.BAIRRO "xBairrodest",
       CIC.CODIGO_MUNICIPIO_IBGE "cMundest", NVL(CIC.DESCRICAO, C.CIDADE) "xMundest",
       C.UF "UFdest", VORTA.SO_NUMERO(C.CEP) "CEPdest",
       PA.CODIGO_PAIS "cPaisdest", UPPER(PA.NOME) "xPaisdest", C.TELEFONE "fonedest",
       PE.SEQUENCIAL_LOCAL_ENTREGA, LE.ENDERECO "xLgrentr", LE.NUMERO "nroentr",
       LE.BAIRRO "xBairroentr", CIL.CODIGO_MUNICIPIO_IBGE "cMunentr", LE.CIDADE "xMunentr",
       LE.UF "UFentr",
       VORTA_FIS.BASE_ICMS(NS.SEQUENCIAL_NOTA_SAIDA) "vBC_ICMS",
       VORTA_FIS.VALOR_ICMS(NS.SEQUENCIAL_NOTA_SAIDA) "vICMS",
       VORTA_FIS.BASE_ICMS_SUBSTITUICAO(NS.SEQUENCIAL_NOTA_SAIDA) "vBCST_ICMS",
       VORTA_FIS.VALOR_ICMS_SUBSTITUICAO(NS.SEQUENCIAL_NOTA_SAIDA) "vST",
       NS.TOTAL_PRODUTOS "vProd", NS.FRETE, NS.ALIQUOTA_FRETE, NS.DESCONTO_VALOR "vDesc",
       NS.VALOR_IPI "vIPI",
       (SELECT SUM(T.VALOR_IMPOSTO) FROM VORTA_FIS.TRIBUTACAO_SAIDA T
         WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
           AND T.TIPO_IMPOSTO = 3 AND T.TIPO_TRIBUTACAO = 1) "vPIS",
       (SELECT SUM(T.VALOR_IMPOSTO) FROM VORTA_FIS.TRIBUTACAO_SAIDA T
         WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
           AND T.TIPO_IMPOSTO = 4 AND T.TIPO_TRIBUTACAO = 1) "vCOFINS",
       NS.DESPESAS_ACESSORIAS "vOutro", NS.VALOR_TOTAL "vNF",
       NS.TIPO_FRETE, NS.SEQUENCIAL_TRANSPORTADORA,
       TR.RAZAO_SOCIAL "xNome_TRANS", VORTA.SO_NUMERO(TR.CGC) CNPJ_TRANS,
       VORTA.COMPLETAR_IE(TE.INSCRICAO_ESTADUAL, TE.UF, 'J') IE_TRANS, TE.ENDERECO "xEnder_TRANS", TE.NUMERO NRO_TRANS,
       TE.UF "UF_TRANS", TE.CIDADE "xMun_TRANS",
       R.PLACA_VEICULO "placa", R.UF_PLACA "UF_placa", R.NUMERO_LACRE "nLacre",
       NS.QUANTIDADE_VOLUMES "qVol", NS.ESPECIE_VOLUMES "esp", NS.MARCA "marca",
       NS.PESO_LIQUIDO "pesoL", NS.PESO_BRUTO "pesoB",
       NS.OBSERVACOES, NS.OBSERVACOES_CORPO, NS.OBSERVACOES_ADICIONAIS,
       NS.SELO_FISCAL, NS.DATA_EMISSAO,
       PE.NUMERO_PEDIDO, PE.ORDEM_CARREGAMENTO, MOT.NOME MOTORISTA,
       CP.VALIDA_SUFRAMA, E.RAMO_ATIVIDADE, PRR.ID_PROPRIEDADE_RURAL,
       VORTA.COMPLETAR_IE(PRR.INSCRICAO_ESTADUAL, PRR.UF, 'J') IE_PROPRIEDADE,
       PRR.ENDERECO ENDERECO_PROPRIEDADE, CIP.CODIGO_MUNICIPIO_IBGE MUNICIPIO_PROPRIEDADE,
       NVL(CIP.DESCRICAO, PRR.CIDADE) CIDADE_PROPRIEDADE, PRR.UF UF_PROPRIEDADE,
       VORTA.SO_NUMERO(PRR.CEP) CEP_PROPRIEDADE, PRR.TELEFONE FONE_PROPRIEDADE
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIS.EMPRESA E, VORTA_FIN.CEP CEPE,
       VORTA_FIN.CIDADE CIE, VORTA_VEN.PARAMETROS P, VORTA_VEN.CATEGORIA_PEDIDO CP,
       VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE EN, VORTA_FIS.PAIS PA, VORTA_FIN.CEP CEPC,
       VORTA_FIN.CIDADE CIC, VORTA_VEN.PEDIDO PE, VORTA_VEN.CONDICAO_PAGAMENTO CPG,
       VORTA_FIN.LOCAL_ENTREGA LE, VORTA_FIN.CEP CEPL, VORTA_FIN.CIDADE CIL,
       VORTA_VEN.ROMANEIO R, VORTA_RH.FUNCIONARIO MOT, VORTA_VEN.TRANSPORTADORA TR,
       VORTA_VEN.ENTIDADE TE, VORTA_AGR.PROPRIEDADE_RURAL PRR, VORTA_FIN.CEP CEPP,
       VORTA_FIN.CIDADE CIP
 WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI
                                     WHERE CI.CHAVE = 1)
   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
   AND CEPE.CEP = E.CEP
   AND CIE.ID_CIDADE = CEPE.CODIGO_CIDADE
   AND P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND (NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2
        OR (P.IDENTIFICACAO_AMBIENTE_NFE = 1 AND CP.GERA_DOC_SEM_VALIDADE_FISCAL <> 1))
   AND EXISTS (SELECT 1 FROM VORTA_FIS.TRIBUTACAO_SAIDA TS
                WHERE TS.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)
   AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND EN.ID_ENTIDADE (+) = C.ID_ENTIDADE
   AND PA.ID_PAIS (+) = EN.ID_PAIS
   AND CEPC.CEP (+) = C.CEP
   AND CIC.ID_CIDADE (+) = CEPC.CODIGO_CIDADE
   AND PE.SEQUENCIAL_PEDIDO (+) = NS.SEQUENCIAL_PEDIDO
   AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = PE.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND LE.SEQUENCIAL_LOCAL_ENTREGA (+) = PE.SEQUENCIAL_LOCAL_ENTREGA
   AND CEPL.CEP (+) = LE.CEP
   AND CIL.ID_CIDADE (+) = CEPL.CODIGO_CIDADE
   AND R.SEQUENCIAL_ROMANEIO (+) = NS.SEQUENCIAL_ROMANEIO
   AND MOT.CODIGO_FUNCIONARIO (+) = R.CODIGO_MOTORISTA
   AND TR.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA
   AND TE.ID_ENTIDADE (+) = TR.ID_ENTIDADE
   AND PRR.ID_PROPRIEDADE_RURAL (+) = NS.ID_PROPRIEDADE_RURAL
   AND CEPP.CEP (+) = PRR.CEP
   AND CIP.ID_CIDADE (+) = CEPP.CODIGO_CIDADE
 ORDER BY NS.NOTA_SAIDA
)sql";

// One row per item and batch row (one for an item without batch rows), with
// the highest positive price of the product in the fiscal reference table.
const char* const kItensFaturamento = R"sql(
SELECT ISP.ID_ITEM_SAIDA_PRODUTO, PR.CODIGO_PRODUTO "cProd",
       CASE WHEN C.UF = 'EX' THEN PR.DESCRICAO_EXPORTACAO
            ELSE NVL(PR.DESCRICAO_FATURAMENTO, PR.DESCRICAO) END DESCRICAO,
       NVL(CF.CODIGO_NCM, NVL(PR.CLASSIFICACAO_FISCAL, PR.NBM)) NCM,
       ISP.CODIGO_NATUREZA_OPERACAO "CFOP",
       NVL(ISP.CODIGO_UNIDADE_MEDIDA, PR.UNIDADE) UNIDADE, ISP.CODIGO_UNIDADE_MEDIDA,
       ISP.TIPO_UNIDADE_MEDIDA, ISP.QUANTIDADE, ISP.PESO, ISPL.PESO PESO_LOTE,
       ISPL.ID_ITEM_SAIDA_PRODUTO_LOTE, ISP.VALOR_UNITARIO, ISP.DESCONTO,
       (SELECT MAX(IP.PRECO) FROM VORTA_VEN.ITEM_PRECO IP
         WHERE IP.SEQUENCIAL_TABELA_PRECO = CV.TABELA_PAUTA
           AND IP.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO
           AND IP.PRECO > 0) PRECO_PAUTA,
       ISP.CODIGO_SITUACAO_TRIBUTARIA CST_ICMS, ISP.MODALIDADE_BC_ICMS MOD_BC,
       CASE WHEN NVL(ISP.ALIQUOTA_ICMS, 0) > 0
            THEN ROUND(ISP.VALOR_TOTAL * (1 - NVL(ISP.ALIQUOTA_REDUCAO, 0) / 100), 2) ELSE 0
       END VBC,
       ISP.ALIQUOTA_ICMS PICMS,
       ROUND(ISP.VALOR_TOTAL * (1 - NVL(ISP.ALIQUOTA_REDUCAO, 0) / 100)
             * NVL(ISP.ALIQUOTA_ICMS, 0) / 100, 2) VICMS,
       ISP.ALIQUOTA_REDUCAO PRED_BC, ISP.MODALIDADE_BC_ICMS_ST MOD_BC_ST,
       ISP.ALIQUOTA_REDUCAO_ST PRED_BC_ST, ISP.BASE_ICMS_ST VBC_ST,
       ISP.ALIQUOTA_ICMS_ST PICMS_ST, ISP.VALOR_ICMS_ST VICMS_ST,
       ISP.CODIGO_SITUACAO_TRIBUTARIA_IPI CST_IPI, ISP.VALOR_IPI VIPI, ISP.BASE_IPI VBC_IPI,
       ISP.ALIQUOTA_IPI PIPI,
       ISP.CODIGO_SITUACAO_TRIBUTARIA_PIS CST_PIS, ISP.BASE_PIS VBC_PIS, ISP.ALIQUOTA_PIS PPIS,
       ISP.VALOR_PIS VPIS,
       CASE WHEN ISP.TIPO_UNIDADE_MEDIDA = 'P' THEN ISP.PESO ELSE ISP.QUANTIDADE END QBCPROD,
       ISP.CODIGO_SITUACAO_TRIBUTARIA_COF CST_COFINS, ISP.BASE_COFINS VBC_COFINS,
       ISP.ALIQUOTA_COFINS PCOFINS, ISP.VALOR_COFINS VCOFINS, ISP.QUANTIDADE QBCPROD_COFINS,
       NULL VPROD, NULL VDESC
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO ISP, VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C,
       VORTA_VEN.PRODUTO PR, VORTA_FIS.CLASSIFICACAO_FISCAL CF,
       VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE ISPL, VORTA.CONFIG_VORTA CV
 WHERE ISP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
   AND NS.SEQUENCIAL_NOTA_SAIDA = ISP.SEQUENCIAL_NOTA_SAIDA
   AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO
   AND CF.ID_CLASSIFICACAO_FISCAL (+) = PR.ID_CLASSIFICACAO_FISCAL
   AND ISPL.ID_ITEM_SAIDA_PRODUTO (+) = ISP.ID_ITEM_SAIDA_PRODUTO
 ORDER BY ISP.ID_ITEM_SAIDA_PRODUTO, ISPL.ID_ITEM_SAIDA_PRODUTO_LOTE
)sql";

// The receivable titles of the note, or of its order when the relation names
// no note, for representatives paid by a commission that is not on receipt.
const char* const kTitulosFaturamento = R"sql(
SELECT T.NUMERO_TITULO, T.PARCELA,
       T.VALOR * NVL((SELECT VI.VALOR FROM VORTA_FIN.VALOR_INDICE VI
                       WHERE VI.CODIGO_INDICE = T.CODIGO_INDICE
                         AND VI.DATA = T.DATA_EMISSAO), 1) VALOR,
       NVL(T.PERCENTUAL_DESCONTO, 0) PERCENTUAL_DESCONTO,
       TO_CHAR(CASE WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'O'
                    THEN NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO)
                    ELSE T.DATA_VENCIMENTO END, 'YYYY-MM-DD') VENCIMENTO
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,
       VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_VEN.PEDIDO PE,
       VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
   AND (RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
        OR (RT.SEQUENCIAL_NOTA_SAIDA IS NULL AND RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))
   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
   AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA
   AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND RP.CODIGO_REPRESENTANTE = PE.CODIGO_REPRESENTANTE
   AND TC.ID_TIPO_COMISSAO (+) = RP.ID_TIPO_COMISSAO
   AND NVL(TC.COMPOSICAO, ' ') <> 'R'
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO
)sql";

// A public body's sale: the ICMS the price leaves out, item by item.
const char* const kIcmsDescontado = R"sql(
SELECT SUM(ROUND((NVL(I.VALOR_TOTAL, 0)
                  - ROUND(NVL(I.VALOR_TOTAL, 0) * NVL(I.ALIQUOTA_REDUCAO, 0) / 100, 2))
                 * NVL(I.ALIQUOTA_ICMS, 0) / 100, 2)) VALOR
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_VEN.ITEM_SAIDA_PRODUTO I
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.VENDA_ORGAO_PUBLICO = 1
   AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
)sql";

// The note's debited ICMS, PIS and COFINS lines, when its category neither
// taxes the freight nor is a casing sale.
const char* const kLinhasTributacao = R"sql(
SELECT DISTINCT T.CODIGO_NATUREZA_OPERACAO, T.BASE_CALCULO, T.TIPO_IMPOSTO,
       T.VALOR_IMPOSTO, T.ALIQUOTA, SUBSTR(T.OBSERVACAO, 1, 20) OBSERVACAO
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIS.TRIBUTACAO_SAIDA T
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND NVL(CP.CALCULA_ICMS_SOBRE_FRETE, 0) = 0
   AND NVL(CP.CATEGORIA_SEROSA, 0) = 0
   AND T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND T.TIPO_IMPOSTO IN (1, 3, 4)
   AND T.TIPO_TRIBUTACAO = 1
 ORDER BY T.TIPO_IMPOSTO, T.CODIGO_NATUREZA_OPERACAO
)sql";

// The observations of the ICMS groups of the note's products, for its
// category and the region of the client's state.
const char* const kObservacoesGrupoIcms = R"sql(
SELECT DISTINCT IG.OBSERVACAO
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR,
       VORTA_FIN.CLIENTE C, VORTA_MAT.ESTADO UF, VORTA_VEN.ITEM_GRUPO_ICMS IG
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
   AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND UF.UF = C.UF
   AND IG.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND IG.DESTINO = UF.CODIGO_REGIAO_UF
   AND TRIM(IG.OBSERVACAO) IS NOT NULL
 ORDER BY IG.OBSERVACAO
)sql";

// The value goes through ValorOuZero, so the callers add, multiply and compare with zero without
// testing for NULL. Where a missing value must be told from zero, take the Variant from Col
// instead, as InfCplFaturamento does for the SUFRAMA validity date.
double Num(const TDataSet& d, const char* nome) { return ValorOuZero(Col(d, nome)); }

// The operation code as the tax lines show it: four digits, or with its
// decimal when it has one.
std::string CodigoOperacao(const Variant& v) {
  // A NULL code gives empty text, not padded zeros, so the tax line shows its label with nothing
  // after it.
  if (v.IsNull()) return "";
  const std::string t = TiraEspacos(v.AsString());
  // Either separator is accepted, because the text of a number may carry a point or a comma. The
  // first one found splits the code; without one, the digits of the whole text are padded to four,
  // so 5101 gives "5101" and 949 gives "0949".
  const size_t ponto = t.find_first_of(".,");
  if (ponto == std::string::npos) return Zeros(SomenteNumeros(t), 4);
  // Reducing the decimal part to digits matters for std::stoll below, which throws when the text
  // does not begin with a number.
  const std::string decimal = SomenteNumeros(t.substr(ponto + 1));
  const std::string inteira = Zeros(SomenteNumeros(t.substr(0, ponto)), 4);
  // The empty test must come first, since std::stoll throws on empty text. A zero decimal is
  // dropped and a longer one is cut to its first digit, not rounded: 5101.0 gives "5101", 5101.1
  // gives "5101.1" and 5101.25 gives "5101.2".
  return decimal.empty() || std::stoll(decimal) == 0 ? inteira
                                                     : inteira + "." + decimal.substr(0, 1);
}

// The producing establishments: "cnpj=producer name;cnpj;..." in the key
// store; a name, when given, replaces the company's legal name.
bool Produtor(const std::string& cnpj, std::string& nome) {
  // The list is read again at each call and nothing is kept here between calls, so no restart
  // logic or cache has to be minded when the setting changes.
  const std::string lista =
      KeyStore().ReadString("Software\\Corvella\\Vorta\\NFe", "EstabelecimentosProdutores", "");
  // The first entry with the wanted number decides. A later entry for the same number is not
  // reached, so its name has no effect.
  for (const std::string& item : SeparaTexto(lista, ";")) {
    // An entry without "=" leaves npos here, and substr(0, npos) below then takes the whole entry
    // as the number. That is what lets a bare number stand in the list.
    const size_t igual = item.find('=');
    // Only the entry's side is reduced to digits, so the caller must pass cnpj in digits already.
    // The test for an empty cnpj keeps a company without a number from matching an entry that has
    // no digits, since that entry also reduces to empty text.
    if (SomenteNumeros(item.substr(0, igual)) != cnpj || cnpj.empty()) continue;
    // The npos test has to stay in front: npos + 1 wraps round to 0, and the whole entry would be
    // taken as the name. A blank name after "=" leaves nome as the caller set it.
    if (igual != std::string::npos && !TiraEspacos(item.substr(igual + 1)).empty())
      nome = TiraEspacos(item.substr(igual + 1));
    // An entry without a name still counts as found; nome then keeps the caller's default.
    return true;
  }
  return false;
}

}  // namespace

// The header's own additional text, its pieces in their fixed order.
std::string InfCplFaturamento(const TDataSet& nf, const Parametros& p) {
  // Pieces are appended one after the other, each closed by ". ", and a piece whose value is
  // missing is left out together with its label. The order of the statements is therefore the
  // order of the printed text. The columns are read by name from a row of kNotasFaturamento, so a
  // column renamed there must be renamed here.
  std::string t;
  // This is the default that Produtor may overwrite: the company's legal name stands unless the
  // matching entry gives another.
  std::string produtor = Txt(nf, "xNome");
  // The SIF test runs first, so the key store is not read for a company without one. Produtor
  // changes the name inside the condition, and && guarantees that this is done before the body
  // uses it. The company's number is reduced to digits here because Produtor compares digits with
  // digits.
  if (!Txt(nf, "SIF").empty() && Produtor(SomenteNumeros(Txt(nf, "CNPJ_EMPRESA")), produtor))
    t += "MERCADORIA PRODUZIDA POR " + produtor + " SIF " + Txt(nf, "SIF") + ". ";
  // Both conditions are needed: a client of another person type may also have a country on file,
  // and that one is not printed.
  if (Txt(nf, "TIPO_PESSOA") == "E" && !Txt(nf, "xPaisdest").empty())
    t += "País destino: " + Txt(nf, "xPaisdest") + ". ";
  if (!Txt(nf, "SEQUENCIAL_ROMANEIO").empty())
    t += "Romaneio: " + Txt(nf, "SEQUENCIAL_ROMANEIO") + ". ";
  if (!Txt(nf, "NUMERO_PEDIDO").empty()) t += "Nro pedido: " + Txt(nf, "NUMERO_PEDIDO") + ". ";
  if (!Txt(nf, "ORDEM_CARREGAMENTO").empty()) t += "Seq.: " + Txt(nf, "ORDEM_CARREGAMENTO") + ". ";
  if (!Txt(nf, "MOTORISTA").empty()) t += "Motorista: " + Txt(nf, "MOTORISTA") + ". ";
  // Two pieces share this value, and each has its own parameter, so a note may print the freight,
  // its ICMS, both or neither. A freight of zero or less prints neither, whatever the parameters
  // say.
  const double frete = Num(nf, "FRETE");
  if (frete > 0 && p.exibeValorFrete == 1) t += "Valor frete: " + ValorTexto(frete) + ". ";
  if (frete > 0 && p.imprimeIcmsFrete == 1) {
    // The freight's ICMS is worked out here from the note's freight rate, with the whole freight
    // as its base: a freight of 200 at a rate of 12 gives 200 * 12 / 100 = 24. The piece also
    // begins with a space of its own, so two spaces part it from the piece before.
    const double aliquota = Num(nf, "ALIQUOTA_FRETE");
    t += " Base Cálculo Frete: " + ValorTexto(frete) +
         " Valor ICMS frete: " + ValorTexto(frete * aliquota / 100) +
         " Aliq.: " + ValorTexto(aliquota) + ". ";
  }
  if (!Txt(nf, "nLacre").empty()) t += "Nro lacre: " + Txt(nf, "nLacre") + ". ";
  if (!Txt(nf, "OBSERVACOES_CORPO").empty()) t += Txt(nf, "OBSERVACOES_CORPO") + ". ";
  // The date is kept as a Variant so that the condition below can test it for NULL before reading
  // it as a number.
  const Variant& validade = Col(nf, "DATA_VALIDADE_SUFRAMA");
  // A registration still counts on its last day. Dates are day numbers with the time as the
  // fraction, and floor drops the time of issue: a note issued at 45000.75 passes with a validity
  // of 45000, which a comparison without floor would refuse. The category must also ask for the
  // check, and a registration without a date or a number is not printed.
  if (Num(nf, "VALIDA_SUFRAMA") == 1 && !Txt(nf, "SUFRAMA").empty() && !validade.IsNull() &&
      validade.AsFloat() >= std::floor(Num(nf, "DATA_EMISSAO")))
    t += "Cadastro SUFRAMA nro: " + Txt(nf, "SUFRAMA") +
         " Validade: " + FormatDateTime("dd/mm/yyyy", validade.AsFloat()) + ". ";
  // The seal needs both the parameter and a number on the note; a number alone is not printed
  // while the parameter is off.
  if (p.utilizaSeloFiscal == 1 && !Txt(nf, "SELO_FISCAL").empty())
    t += "Esta NF-e acompanha selo fiscal nro. " + Txt(nf, "SELO_FISCAL") + ". ";
  if (!Txt(nf, "OBSERVACOES_ADICIONAIS").empty()) t += Txt(nf, "OBSERVACOES_ADICIONAIS") + ". ";
  // SemQuebras runs once over the finished text, which covers the free observations typed by
  // users. A new piece must be added above this line to be covered as well.
  return SemQuebras(t);
}

// Builds one stretch of text per tax line of the note and returns empty text when
// kLinhasTributacao finds none, as for a category that taxes the freight. The query is DISTINCT,
// so lines alike in all the selected columns are printed once.
std::string TributacaoNotaSaida(const Variant& nota) {
  std::string t;
  // The position in the table is the TIPO_IMPOSTO of the row: 1, 3 and 4 have names, while 0 and 2
  // are blanks that keep the others in place. The query admits just 1, 3 and 4, and this keeps the
  // index inside the table; a type added to the query needs its entry here too.
  static const char* const kImposto[] = {"", "ICMS", "", "PIS", "COFINS"};
  auto linhas = AbreQuery(kLinhasTributacao, {{"SEQUENCIAL_NOTA", nota}});
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const int tipo = static_cast<int>(linhas->FieldByName("TIPO_IMPOSTO")->AsFloat());
    // A row of type 3 for operation 5101 reads "Nat. Op.: 5101 Base Calc. Prod.:", the base,
    // "Valor PIS Prod.:", the tax, "Aliq.:", the rate, and then the first 20 characters of its
    // observation. The closing semicolon is followed by two spaces.
    t += "Nat. Op.: " + CodigoOperacao(linhas->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value()) +
         " Base Calc. Prod.: " + ValorTexto(Num(*linhas, "BASE_CALCULO")) + " Valor " +
         kImposto[tipo] + " Prod.: " + ValorTexto(Num(*linhas, "VALOR_IMPOSTO")) +
         " Aliq.: " + ValorTexto(Num(*linhas, "ALIQUOTA")) + " " + Txt(*linhas, "OBSERVACAO") +
         "; " + " ";
  }
  return t;
}

// Joins three parts in a fixed order: the ICMS left out of a public body's price, the tax lines
// and the observations of the ICMS groups. It needs just the note's sequential number, not its
// header row.
std::string InformacoesNotaSaida(const Variant& nota) {
  std::string t;
  // The query rounds item by item before it adds. An item of 1000 with a reduction of 10 and a
  // rate of 12 has a base of 900 and contributes 108.
  auto icms = AbreQuery(kIcmsDescontado, {{"SEQUENCIAL_NOTA", nota}});
  // A SUM without grouping returns one row even when no item matches, with NULL in it. The
  // emptiness test alone would therefore let a sale to any other client through; the comparison
  // with zero is what drops the phrase.
  if (!icms->IsEmpty() && ValorOuZero(icms->FieldByName("VALOR")->Value()) != 0)
    t += "VALOR DO ICMS DESCONTADO R$ " + ValorTexto(icms->FieldByName("VALOR")->AsFloat()) + " ";
  t += TributacaoNotaSaida(nota);
  // The query is DISTINCT, so an observation shared by several products is printed once. Breaks
  // are taken out of each observation here, before its closing space is added.
  auto grupos = AbreQuery(kObservacoesGrupoIcms, {{"SEQUENCIAL_NOTA", nota}});
  for (grupos->First(); !grupos->Eof(); grupos->Next())
    t += SemQuebras(Txt(*grupos, "OBSERVACAO")) + " ";
  return t;
}

namespace {

// Adapts InformacoesNotaSaida, which takes a note's number, to the form the kind's table expects,
// which takes the header row. SEQUENCIAL_NOTA_SAIDA must stay among the columns of
// kNotasFaturamento for this.
std::string InformacoesAdicionaisFaturamento(const TDataSet& nf) {
  return InformacoesNotaSaida(Col(nf, "SEQUENCIAL_NOTA_SAIDA"));
}

}  // namespace

// The invoice and its instalments (Y records).
void FaturaNotaSaida(Registros& r, const TDataSet& nf, double nNF) {
  // The Y record is written before the titles are read, so it is there even for a note without
  // titles.
  r.linha("Y");
  // Passo receives the message for this step and hands back the query that the lambda opens. The
  // note is taken from SEQUENCIAL_NOTA, the sole column of the header row used here.
  auto titulos = Passo(" - Erro ao selecionar as informações do(s) título(s): ", [&] {
    return AbreQuery(kTitulosFaturamento, {{"SEQUENCIAL_NOTA", Col(nf, "SEQUENCIAL_NOTA")}});
  });
  // Y02 carries the sums and comes before the Y07 records, so a first pass over the titles has to
  // add them up before any instalment is written.
  double total = 0, percentual = 0;
  for (titulos->First(); !titulos->Eof(); titulos->Next()) {
    total += Num(*titulos, "VALOR");
    percentual += Num(*titulos, "PERCENTUAL_DESCONTO");
  }
  if (titulos->IsEmpty()) {
    // Without titles, Y02 still goes out with its four fields blank, and no Y07 follows.
    r.linha("Y02", {" ", " ", " ", " "});
  } else {
    const double desconto = RoundHalfAwayFromZero(total * percentual / 100, 2);
    // The fields are the note's number as the invoice number, the gross total, the discount and
    // the net. With a total of 300 and a discount of 6 they end in 300, 6 and 294. The discount
    // was rounded to cents beforehand, so one that rounds to zero leaves its field blank and the
    // net equals the total.
    r.linha("Y02",
            {FormatFloat("0", nNF), Valor2(Variant(total)),
             desconto == 0 ? " " : Valor2(Variant(desconto)), Valor2(Variant(total - desconto))});
    // The second pass must go back to the first row, since the summing loop left the query at its
    // end. The instalments carry the titles' values as queried, already multiplied by their index,
    // so they correspond to the gross total of Y02 and not to the net.
    for (titulos->First(); !titulos->Eof(); titulos->Next())
      r.linha("Y07", {Campo(Col(*titulos, "NUMERO_TITULO")), Campo(Col(*titulos, "VENCIMENTO")),
                      Valor2(Col(*titulos, "VALOR"))});
  }
}

// Ties this kind's queries and functions together for the code that writes the notes. The table is
// built at the first call and lives until the program ends, so callers may keep the reference.
const TipoNota& TipoFaturamento() {
  // The values go by position. The header and item queries are both plain text, so swapping them
  // would still compile. The item query works out the ICMS itself: an item of 1000 with a
  // reduction of 10 and a rate of 12 gets a base of 900 and a tax of 108, and a rate of zero or
  // NULL makes both zero.
  static const TipoNota tipo{"F",
                             true,
                             kSqlNotaSaidaPedida,
                             kNotasFaturamento,
                             kItensFaturamento,
                             nullptr,
                             InformacoesAdicionaisFaturamento,
                             InfCplFaturamento,
                             FaturaNotaSaida};
  return tipo;
}

}  // namespace vorta::nfe_texto
