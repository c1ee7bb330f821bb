// The payment protocol of a closed note: the titles it prints.
#include "frame/RotinasControles.h"
#include "incoming/ProtocoloPagamentoNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

// The note's titles other than advances: those it made itself and has not
// handed to an instalment link, and those linked to it as instalments. The
// payee is the title's favoured supplier, else its supplier.
constexpr const char* kSqlProtocolo = R"sql(
SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR CHAVE, E.CODIGO_ESPECIE, T.NUMERO_TITULO TITULO,
       T.DATA_VENCIMENTO, T.DATA_EMISSAO, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_BANCO,
       T.NUMERO_TITULO_BANCO, VORTA.FORMATA_CNPJ(F.CGC) CNPJ_FORNECEDOR,
       F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,
       F.NOME_FANTASIA FANTASIA_FORNECEDOR,
       F.ENDERECO || ', ' || F.NUMERO ENDERECO_FORNECEDOR1,
       'CEP ' || F.CEP || ' - ' || F.BAIRRO || ' - ' || F.CIDADE || ' - ' || F.UF ENDERECO_FORNECEDOR2,
       N.ESPECIE, N.NOTA_ENTRADA, N.DATA_ENTRADA DATA_ENTRADA_NOTA,
       C.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || C.DESCRICAO CATEGORIA_NOTA,
       T.VALOR VALOR_TITULO, N.VALOR_TOTAL VALOR_NOTA, T.OBSERVACAO,
       FAV.NOME_VENDEDOR NOME_VENDEDOR_FAV,
       CASE WHEN NVL(FAV.CODIGO_BANCO, 0) = 0 THEN NULL ELSE FAV.CODIGO_BANCO || ' - ' || B.NOME END BANCO_FAV,
       FAV.CODIGO_AGENCIA CODIGO_AGENCIA_FAV, FAV.DIGITO_AGENCIA DIGITO_AGENCIA_FAV,
       FAV.CONTA_CORRENTE_FORNECEDOR CONTA_CORRENTE_FORNECEDOR_FAV,
       FAV.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_FAV
  FROM (SELECT TP.SEQUENCIAL_TITULO_PAGAR
          FROM VORTA_FIN.TITULO_PAGAR TP
         WHERE TP.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA VN
                            WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)
        UNION
        SELECT VN.SEQUENCIAL_TITULO_PAGAR
          FROM VORTA_MAT.VENCIMENTOS_NOTA VN
         WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) K
  JOIN VORTA_FIN.V_TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = K.SEQUENCIAL_TITULO_PAGAR
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN VORTA_MAT.FORNECEDOR FAV ON FAV.CODIGO_FORNECEDOR = NVL(T.CODIGO_FAVORECIDO, T.CODIGO_FORNECEDOR)
  LEFT JOIN VORTA_FIN.BANCO B ON B.CODIGO_BANCO = FAV.CODIGO_BANCO
  LEFT JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
 WHERE T.ORIGEM <> 'A'
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::btnProtocoloClick(TObject*) {
  if (!btnProtocolo->Enabled()) return;
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (Trim(Q_Protocolo->SQL.Text()).empty()) Q_Protocolo->SQL.SetText(kSqlProtocolo);
  Reabre(Q_Protocolo, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  Q_Protocolo->Last();
  Q_Protocolo->First();
  if (Q_Protocolo->IsEmpty()) {
    Q_Protocolo->Close();
    Recusa("Não existe Protocolo a ser impresso!");
  }
  ScopeExit fecha([this] { Q_Protocolo->Close(); });

  ImprimeProtocoloPagamento(*Q_Protocolo, lista_->Q_ConfigVorta);
}

}  // namespace vorta
