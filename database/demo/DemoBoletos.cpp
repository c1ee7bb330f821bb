#include "database/demo/DemoBoletos.h"

#include <string>
#include <utility>

#include "database/Schema.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// The branch (company 2) collects its stand-alone sales by boleto: its own
// account at the demo's bank, homologated for the boleto species, and the
// open titles of its customer 11 charged on it. The bank reads its boletos
// by the usual bar-code layout (its default type), by which the payables
// split a supplier's boleto of that bank. The boleto species is charged in
// the bank's simple collection portfolio 09, which its code carries.
constexpr const char* kBoletoRows = R"sql(
INSERT INTO VORTA_FIN.CARTEIRA (CODIGO_CARTEIRA, DESCRICAO, CARTEIRA_IMPRESSAO, ESPECIE_BOLETO,
  DIAS_PROTESTO) VALUES ('09', 'Cobrança simples com registro', '09', 'DM', 0);
UPDATE VORTA_FIN.ESPECIE_COBRANCA SET CODIGO_CARTEIRA = '09'
 WHERE ID_ESPECIE_COBRANCA = 1;
INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,
  SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, NUMERO_BOLETO,
  NOSSO_NUMERO_INI, NOSSO_NUMERO_FIM, FLAG_MENSAGEM, QUANTIDADE_RESTA_MSG, CODIGO_CEDENTE)
  VALUES (2, 237, 1, 2, '56781', '3', 'Cobrança Filial', 500, 1, 5000, 1, 50, '56781');
INSERT INTO VORTA_FIN.CONTA_CORRENTE_ESPECIE (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA,
  CODIGO_EMPRESA) VALUES (2, 1, 2);
INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA,
  SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (2, 1, 2, 1);
UPDATE VORTA_FIN.TITULO_RECEBER
   SET ID_ESPECIE_COBRANCA = 1, CODIGO_BANCO = 237, SEQUENCIAL_CONTA_CORRENTE = 2
 WHERE CODIGO_EMPRESA = 2 AND CODIGO_CLIENTE = 11 AND SITUACAO = 'A';
INSERT INTO VORTA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, DESCRICAO, CODIGO_BANCO, CODIGO_BARRA_PADRAO)
  VALUES (2, 'Cobrança Banco Modelo', 237, 1);
INSERT INTO VORTA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, ORDEM,
  DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)
  SELECT 100 + ORDEM, 237, 2, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, 0
    FROM (SELECT 1 ORDEM, 'Banco' DESCRICAO, 'CODIGO_BANCO' NOME_CAMPO, 1 POSICAO, 3 TAMANHO FROM DUAL UNION ALL
          SELECT 2, 'Moeda', 'MOEDA', 4, 1 FROM DUAL UNION ALL
          SELECT 3, 'Dígito', 'DIGITO_CODIGO_BARRA', 5, 1 FROM DUAL UNION ALL
          SELECT 4, 'Fator de vencimento', 'FATOR_VENCIMENTO', 6, 4 FROM DUAL UNION ALL
          SELECT 5, 'Valor', 'VALOR_DOCUMENTO', 10, 10 FROM DUAL UNION ALL
          SELECT 6, 'Campo livre', 'CAMPO_LIVRE', 20, 25 FROM DUAL);
)sql";

// Customer 11's open titles went to the credit bureau in yesterday's
// closed remittance, with one boleto for all of them.
constexpr const char* kSerasaRows = R"sql(
INSERT INTO VORTA_FIN.SERASA_PEFIN (ID_SERASA_PEFIN, NUMERO_REMESSA, DATA_FECHAMENTO,
  USUARIO_FECHAMENTO) VALUES (1, 1, TRUNC(SYSDATE) - 1, 'COBRANCA');
INSERT INTO VORTA_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM, ID_SERASA_PEFIN,
  INDICADOR_TIPO_COMUNICADO, CODIGO_EMPRESA, DATA_EMISSAO, DATA_VENCIMENTO, VALOR_BOLETO,
  ID_ESPECIE_COBRANCA, NUMERO_TITULO, DATA_BASE)
  SELECT 1, 1, 'B', 2, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 15, SUM(VALOR), 1, 'PEFIN-1',
         TRUNC(SYSDATE) - 1
    FROM VORTA_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = 2 AND CODIGO_CLIENTE = 11 AND SITUACAO = 'A'
  HAVING COUNT(1) > 0;
INSERT INTO VORTA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO (ID_SERASA_PEFIN_ITEM_DOCUMENTO,
  ID_SERASA_PEFIN_ITEM, SEQUENCIAL_TITULO_RECEBER)
  SELECT SEQUENCIAL_TITULO_RECEBER, 1, SEQUENCIAL_TITULO_RECEBER
    FROM VORTA_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = 2 AND CODIGO_CLIENTE = 11 AND SITUACAO = 'A'
     AND EXISTS (SELECT 1 FROM VORTA_FIN.SERASA_PEFIN_ITEM WHERE ID_SERASA_PEFIN_ITEM = 1);
)sql";

}  // namespace

void InsertDemoBoletos(Connection& connection) {
  RunScript(connection, kBoletoRows, "demo boleto rows");
  RunScript(connection, kSerasaRows, "demo credit-bureau rows");
  // New types and fields take numbers after the demo's own.
  for (auto [sequencia, usados] :
       {std::pair{"VORTA_FIN.SQ_TIPO_CODBAR", 2}, std::pair{"VORTA_FIN.SQ_CONFIG_BOLETO", 106}})
    for (int i = 0; i < usados; ++i)
      connection.Run(std::string("SELECT ") + sequencia + ".NEXTVAL FROM DUAL");
}

}  // namespace vorta
