#include "edocs/nfse/NFSeTX2.h"

#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTX2.h"
#include "frame/RotinasBD.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

constexpr const char* kSqlCidadeEmpresa = R"sql(
SELECT E.CIDADE FROM VORTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :EMPRESA
)sql";

// One text of the note's receivable titles; no row without titles. Bills go
// to the client's billing address, else to its own. The printed note gets no service-provision
// field: nothing in the plant's data says what it should read, and a filler would print as if it
// were data.
constexpr const char* kSqlDadosImpressao = R"sql(
SELECT 'NumeroFatura=' || MAX(T.NUMERO_TITULO) ||
       '|ValorTotalLiquido=' || TO_CHAR(SUM(T.VALOR), 'FM999999990.00') ||
       '|DataVencimentoFatura=' || CASE WHEN COUNT(1) = 1 THEN TO_CHAR(MAX(T.DATA_VENCIMENTO), 'DD/MM/YYYY')
                                        ELSE 'Parcelado' END ||
       '|ValorExtenso=' || TRIM(VORTA.EXTENSO(SUM(T.VALOR))) ||
       '|EndCobranca=' || MAX(NVL(TRIM(C.ENDERECO_COBRANCA),
                                  D.ENDERECO || ', ' || D.NUMERO || ' - ' || D.BAIRRO || ' - ' || D.CIDADE || '/' || D.UF)) DADOS
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,
       VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE D
 WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
   AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND D.ID_ENTIDADE (+) = C.ID_ENTIDADE
   AND NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
HAVING COUNT(1) > 0
)sql";

// The general RPS: the note with its taker and the sums of its service
// items. The provider's town is the one of the company's postcode.
constexpr const char* kSqlTagsNFSe = R"sql(
SELECT NF.NUMERO_DOCUMENTO NumeroRps, NF.SERIE SerieRps,
       TO_CHAR(NF.DATA_EMISSAO, 'YYYY-MM-DD') DataEmissao, 6 TipoTributacao,
       NVL((SELECT CI.CODIGO_MUNICIPIO_IBGE FROM VORTA_FIN.CEP CE, VORTA_FIN.CIDADE CI
             WHERE CE.CEP = E.CEP AND CI.ID_CIDADE = CE.CODIGO_CIDADE), E.CODIGO_MUNICIPIO) CodigoCidadePrestacao,
       D.NOME RazaoSocialTomador, D.ENDERECO EnderecoTomador, D.NUMERO NumeroTomador,
       D.CIDADE DescricaoCidadeTomador, D.CODIGO_MUNICIPIO CodigoCidadeTomador, D.UF UfTomador,
       'BRASIL' PaisTomador, VORTA.SO_NUMERO(D.TELEFONE) TelefoneTomador,
       VORTA.SO_NUMERO(D.CEP) CepTomador, D.BAIRRO BairroTomador,
       VORTA.SO_NUMERO(D.CNPJ_CPF) CpfCnpjTomador, VORTA.SO_NUMERO(D.INSCRICAO_ESTADUAL) InscricaoEstadualTomador,
       CASE WHEN P.IDENTIFICACAO_AMBIENTE_NFE = 2 THEN '555555' ELSE E.INSCRICAO_MUNICIPAL END InscricaoMunicipalPrestador,
       E.RAZAO_SOCIAL razaoSocialPrestador, NS.CODIGO_ATIVIDADE_SERVICO CodigoTributacaoMunicipio,
       D.INSCRICAO_MUNICIPAL InscricaoMunicipalTomador,
       (SELECT TO_CHAR(SUM(ROUND(I.PIS_BASE_CALCULO * I.PIS_ALIQUOTA / 100, 2)), 'FM999999990.00')
          FROM VORTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) ValorPis,
       (SELECT TO_CHAR(SUM(ROUND(I.COFINS_BASE_CALCULO * I.COFINS_ALIQUOTA / 100, 2)), 'FM999999990.00')
          FROM VORTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) ValorCofins,
       (SELECT TO_CHAR(SUM(ROUND(I.VALOR_TOTAL * I.CSLL / 100, 2)), 'FM999999990.00')
          FROM VORTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) ValorCsll,
       (SELECT TO_CHAR(SUM(ROUND(I.VALOR_TOTAL * I.IRRF / 100, 2)), 'FM999999990.00')
          FROM VORTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) ValorIr,
       (SELECT TO_CHAR(SUM(ROUND(I.VALOR_TOTAL * I.INSS / 100, 2)), 'FM999999990.00')
          FROM VORTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) ValorInss,
       (SELECT SUM(I.QUANTIDADE) FROM VORTA_MAT.ITEM_NOTA_SERVICO I
         WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) QuantidadeServicos,
       (SELECT MAX(I.DESCRICAO) FROM VORTA_MAT.ITEM_NOTA_SERVICO I
         WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) DiscriminacaoServico,
       (SELECT TO_CHAR(MAX(I.VALOR_UNITARIO), 'FM999999990.00') FROM VORTA_MAT.ITEM_NOTA_SERVICO I
         WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) ValorUnitarioServico,
       (SELECT TO_CHAR(MAX(I.ALIQUOTA_ISSQN_NFE), 'FM990.00') FROM VORTA_MAT.ITEM_NOTA_SERVICO I
         WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) AliquotaISS,
       2 IssRetido, NF.ID_NOTA_FISCAL idIntegracao,
       :DADOS_IMPRESSAO || '|Observacao=' || NS.OBSERVACOES_CORPO dadosimpressao,
       NF.ID_NOTA_FISCAL
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_MAT.NOTA_SAIDA NS, VORTA_FIS.EMPRESA E,
       VORTA_NFE.PARAMETROS P, VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE D
 WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA (+) = NF.CODIGO_EMPRESA
   AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND D.ID_ENTIDADE (+) = C.ID_ENTIDADE
   AND UPPER(E.CIDADE) <> 'TARVELO'
   AND NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
)sql";

// The municipality's own RPS.
constexpr const char* kSqlTagsNFSeTarvelo = R"sql(
SELECT NF.NUMERO_DOCUMENTO Numerort, NF.SERIE codigoseriert,
       TO_CHAR(NF.DATA_EMISSAO, 'DD/MM/YYYY') DataEmissaoRT, 0 NumeroNfd, NF.SERIE CodSerieDocumento,
       (SELECT MAX(I.CODIGO_NATUREZA_OPERACAO) FROM VORTA_MAT.ITEM_NOTA_SERVICO I
         WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) CodNaturezaOperacao,
       NVL((SELECT CI.CODIGO_MUNICIPIO_IBGE FROM VORTA_FIN.CEP CE, VORTA_FIN.CIDADE CI
             WHERE CE.CEP = E.CEP AND CI.ID_CIDADE = CE.CODIGO_CIDADE), E.CODIGO_MUNICIPIO) CodigoCidade,
       CASE WHEN P.IDENTIFICACAO_AMBIENTE_NFE = 2 THEN '555555' ELSE E.INSCRICAO_MUNICIPAL END InscricaoMunicipalEmissor,
       TO_CHAR(NF.DATA_EMISSAO, 'DD/MM/YYYY') DataEmissao,
       D.NOME RazaoTomador, D.NOME NomeFantasiaTomador, D.ENDERECO EnderecoTomador,
       D.NUMERO NumeroEnderecoTomador, D.CIDADE CidadeTomador, D.UF EstadoTomador,
       'BRASIL' PaisTomador, VORTA.SO_NUMERO(D.TELEFONE) FoneTomador, VORTA.SO_NUMERO(D.TELEFONE) FaxTomador,
       VORTA.SO_NUMERO(D.CEP) CepTomador, D.BAIRRO BairroTomador, E.EMAIL_FINANCEIRO EmailTomador,
       CASE WHEN LENGTH(VORTA.SO_NUMERO(D.CNPJ_CPF)) = 14 THEN 'J' ELSE 'F' END tppessoa,
       VORTA.SO_NUMERO(D.CNPJ_CPF) CpfCnpjTomador, VORTA.SO_NUMERO(D.INSCRICAO_ESTADUAL) InscricaoEstadualTomador,
       D.INSCRICAO_MUNICIPAL InscricaoMunicipalTomador, NS.OBSERVACOES_CORPO Observacao,
       (SELECT TO_CHAR(SUM(ROUND(I.PIS_BASE_CALCULO * I.PIS_ALIQUOTA / 100, 2)), 'FM999999990.00')
          FROM VORTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) Pis,
       (SELECT TO_CHAR(SUM(ROUND(I.COFINS_BASE_CALCULO * I.COFINS_ALIQUOTA / 100, 2)), 'FM999999990.00')
          FROM VORTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) Cofins,
       (SELECT TO_CHAR(SUM(ROUND(I.VALOR_TOTAL * I.CSLL / 100, 2)), 'FM999999990.00')
          FROM VORTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) Csll,
       (SELECT TO_CHAR(SUM(ROUND(I.VALOR_TOTAL * I.IRRF / 100, 2)), 'FM999999990.00')
          FROM VORTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) Irrf,
       (SELECT TO_CHAR(SUM(ROUND(I.VALOR_TOTAL * I.INSS / 100, 2)), 'FM999999990.00')
          FROM VORTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) Inss,
       0 TotalDeducoesConstrucao, 'True' TributadoNoMunicipio,
       :DADOS_IMPRESSAO DADOSIMPRESSAO, NF.ID_NOTA_FISCAL idIntegracao,
       NF.ID_NOTA_FISCAL
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_MAT.NOTA_SAIDA NS, VORTA_FIS.EMPRESA E,
       VORTA_NFE.PARAMETROS P, VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE D
 WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA (+) = NF.CODIGO_EMPRESA
   AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND D.ID_ENTIDADE (+) = C.ID_ENTIDADE
   AND UPPER(E.CIDADE) = 'TARVELO'
   AND NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
)sql";

constexpr const char* kSqlFaturaNFSe = R"sql(
SELECT TO_CHAR(T.VALOR, 'FM999999990.00') VALOR, T.NUMERO_TITULO,
       TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') DATA_VENCIMENTO,
       (SELECT COUNT(1) FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R2
         WHERE R2.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) CONT
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,
       VORTA_FIN.TITULO_RECEBER T
 WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
   AND NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO
)sql";

constexpr const char* kSqlItensNFSeTarvelo = R"sql(
SELECT TO_CHAR(I.QUANTIDADE, 'FM999999990.00') Quantidade, I.DESCRICAO Descricao,
       NS.CODIGO_ATIVIDADE_SERVICO Codatividade,
       TO_CHAR(I.VALOR_UNITARIO, 'FM999999990.00') ValorUnitario,
       TO_CHAR(I.ALIQUOTA_ISSQN_NFE, 'FM990.00') Aliquota, 'False' ImpostoRetido,
       I.SEQUENCIAL_ITEM_NOTA_SERVICO
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_MAT.ITEM_NOTA_SERVICO I
 WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
 ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

}  // namespace

std::string TNFSeTX2::cidadeEmpresa(double empresa) {
  Owned<TQuery> q = AbreQuery(kSqlCidadeEmpresa, {{"EMPRESA", Variant(empresa)}});
  return q->IsEmpty() ? std::string() : q->Fields(0)->AsString();
}

bool TNFSeTX2::cidadePropria(const std::string& cidade) { return UpperCase(cidade) == "TARVELO"; }

std::string TNFSeTX2::dadosImpressao(double idNota) {
  Owned<TQuery> q = AbreQuery(kSqlDadosImpressao, {{"ID_NOTA_FISCAL", Variant(idNota)}});
  return q->IsEmpty() ? std::string() : q->Fields(0)->AsString();
}

void TNFSeTX2::gerarNFSe(TNFe& nota) {
  const Variant id(nota.id_nota);
  nota.NFe = {"INCLUIRRPS"};
  const std::string dados = dadosImpressao(nota.id_nota);
  const bool propria = cidadePropria(cidadeEmpresa(c_.empresaNotaFiscal(nota.id_nota)));
  if (!propria) {
    Owned<TQuery> tags = AbreQuery(
        kSqlTagsNFSe,
        {{"ID_NOTA_FISCAL", id}, {"DADOS_IMPRESSAO", Variant(dados.empty() ? " " : dados)}});
    TNFeTX2::escreverTagsTX2(nota.NFe, *tags);
    incluirImpressoraTX2(nota);
    incluirEmailTX2NFSe(nota);
    nota.NFe.push_back("SALVARRPS");
  } else {
    Owned<TQuery> tags = AbreQuery(kSqlTagsNFSeTarvelo,
                                   {{"ID_NOTA_FISCAL", id}, {"DADOS_IMPRESSAO", Variant(dados)}});
    TNFeTX2::escreverTagsTX2(nota.NFe, *tags);
    incluirImpressoraTX2(nota);
    nota.NFe.push_back("SALVARRPS");
    Owned<TQuery> faturas = AbreQuery(kSqlFaturaNFSe, {{"ID_NOTA_FISCAL", id}});
    if (!faturas->IsEmpty() && faturas->FieldByName("CONT")->AsFloat() > 1)
      for (faturas->First(); !faturas->Eof(); faturas->Next()) {
        nota.NFe.push_back("INCLUIRFATURA");
        nota.NFe.push_back("NumFatura=" + faturas->FieldByName("NUMERO_TITULO")->AsString());
        nota.NFe.push_back("VencimentoFatura=" +
                           faturas->FieldByName("DATA_VENCIMENTO")->AsString());
        nota.NFe.push_back("ValorFatura=" + faturas->FieldByName("VALOR")->AsString());
        nota.NFe.push_back("SALVARFATURA");
      }
    Owned<TQuery> itens = AbreQuery(kSqlItensNFSeTarvelo, {{"ID_NOTA_FISCAL", id}});
    for (itens->First(); !itens->Eof(); itens->Next()) {
      nota.NFe.push_back("INCLUIRSERVICO");
      TNFeTX2::escreverTagsTX2(nota.NFe, *itens);
      nota.NFe.push_back("SALVARSERVICO");
    }
    incluirEmailTX2NFSe(nota);
  }
  c_.gravarArquivoTX2(nota);
}

void TNFSeTX2::incluirImpressoraTX2(TNFe& nota) {
  const std::string impressora = Trim(c_.impressoraEdocSelecionada());
  if (!impressora.empty()) nota.NFe.push_back("IMPRESSORA=" + impressora);
}

void TNFSeTX2::incluirEmailTX2NFSe(TNFe& nota) {
  TNFeTX2 tx2(c_);
  std::string destinatarios, numero, transportadora;
  tx2.buscarEmailsNota(nota.id_nota, destinatarios, numero, transportadora);
  destinatarios = Trim(StringReplace(destinatarios, ",", ";", true, false));
  transportadora = Trim(StringReplace(transportadora, ",", ";", true, false));
  if (!destinatarios.empty() && !transportadora.empty()) {
    nota.NFe.push_back("EmailDestinatario=" + destinatarios);
    nota.NFe.push_back("EmailCCo=" + transportadora);
  } else if (!destinatarios.empty() || !transportadora.empty()) {
    nota.NFe.push_back("EmailDestinatario=" + destinatarios + transportadora);
  } else {
    return;
  }
  nota.NFe.push_back("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : " + numero);
  nota.NFe.push_back("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
}

}  // namespace vorta
