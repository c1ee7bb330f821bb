// The payment protocol of a closed note: one block per payable title of the
// note, to be signed and passed to the payment desk.
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/ProtocoloPagamentoNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada_antiga;

namespace {

// The note's titles other than advances: those it made that no due-date
// row hands to another note, then one row per due-date row of the note,
// with the note, category and total of the title's own note. The payee is
// the title's favoured supplier, else its supplier.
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
       FAV.CONTA_CORRENTE CONTA_CORRENTE_FORNECEDOR_FAV,
       FAV.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_FAV
  FROM (SELECT TP.SEQUENCIAL_TITULO_PAGAR
          FROM VORTA_FIN.TITULO_PAGAR TP
         WHERE TP.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA VN
                            WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)
        UNION ALL
        SELECT VN.SEQUENCIAL_TITULO_PAGAR
          FROM VORTA_MAT.VENCIMENTOS_NOTA VN
         WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) K
  JOIN VORTA_FIN.V_TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = K.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
  JOIN VORTA.CONFIG_VORTA CFG ON 1 = 1
  LEFT JOIN VORTA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN VORTA_MAT.FORNECEDOR FAV ON FAV.CODIGO_FORNECEDOR = NVL(T.CODIGO_FAVORECIDO, T.CODIGO_FORNECEDOR)
  LEFT JOIN VORTA_FIN.BANCO B ON B.CODIGO_BANCO = FAV.CODIGO_BANCO
  LEFT JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
 WHERE NVL(T.ORIGEM, ' ') <> 'A'
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR
)sql";

}  // namespace

// Depends on b_conferir_nota and PopupMenu1 having been created, since the button takes its parent
// from the former and the menu entry hangs from the latter.
void TF_Nota_Entrada_Detalhe::CriaProtocolo() {
  btnProtocolo = Botao(this, "btnProtocolo", b_conferir_nota->Parent(), "Protocolo",
                       "Imprime Protocolo de Pagamento");
  btnProtocolo->OnClick = [this](TObject* s) { btnProtocoloClick(s); };
  // The button and the menu entry share one handler. The handler tests the button's own state, so
  // disabling btnProtocolo is enough to stop both.
  Protocolo1 = ItemMenu(this, PopupMenu1, "Protocolo1", "Protocolo", "",
                        [this](TObject* s) { btnProtocoloClick(s); });
  // In the union of this query, a title that the note made and that also stands in its own
  // due-date rows is left out by the first branch and comes from the second, so UNION ALL does not
  // list it twice.
  Q_Protocolo = QueryDaTela(this, "Q_Protocolo", kSqlProtocolo);
}

void TF_Nota_Entrada_Detalhe::btnProtocoloClick(TObject*) {
  // A click on Protocolo1 arrives here without passing through the button, so the button's state
  // has to be tested in code.
  if (!btnProtocolo->Enabled()) return;
  // The titles are read at each click for the note now on the screen, so a due date changed since
  // the last printing is seen.
  Reabre(Q_Protocolo, Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  // Closes the query however the method is left, also when the refusal below or the printing
  // throws. It is declared after the query is opened and must stay ahead of everything that reads
  // it.
  ScopeExit fecha([this] { Q_Protocolo->Close(); });
  // Moving to the last row makes the dataset fetch the whole result; First then puts the cursor
  // back at the start, where the printing receives it.
  Q_Protocolo->Last();
  Q_Protocolo->First();
  // With no payable title the clerk is told so here, before the printing is called.
  if (Q_Protocolo->IsEmpty()) Recusa("Não existe Protocolo a ser impresso!");
  // The list screen may not exist when the detail is opened from elsewhere, so its configuration
  // query is passed as null in that case instead of being reached through a null pointer.
  ImprimeProtocoloPagamento(*Q_Protocolo, F_Nota_Entrada ? F_Nota_Entrada->Q_ConfigVorta : nullptr);
}

}  // namespace vorta
