/*
 * Shows the payable titles of one incoming note in a read-only grid. The constructor sets up the
 * query, its data source and the columns without opening anything. The caller sets
 * pb_Sequencial_Nota_Entrada before showing the form, and FormShow then runs the query with it.
 */
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

// A title with due-date rows belongs to the notes of those rows, even if it names another note
// itself. For example, a title naming note 5 whose only due-date row is of note 7 is listed for 7
// and not for 5. The outer join keeps titles without a species, and an origin letter outside the
// DECODE list is shown as it is.
constexpr const char* kSqlVencimentos = R"sql(
SELECT /*PRG #4044*/ DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contatos', 'A', 'Adiantamentos',
              'D', 'Outras Despesas', 'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversão',
              'L', 'Folha de Pagamento', T.ORIGEM) ORIGEM,
       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO,
       T.VALOR, VORTA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,
       VORTA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO
  FROM VORTA_FIN.TITULO_PAGAR T, VORTA_FIN.ESPECIE_TITULO E
 WHERE E.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO
   AND ((T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
         AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V
                          WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))
     OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM VORTA_MAT.VENCIMENTOS_NOTA V
                                       WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA))
 ORDER BY T.DATA_EMISSAO, T.DATA_VENCIMENTO
)sql";

}  // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(
    TComponent* owner)
    : TF_Single_Form(owner) {
  Caption = "Vencimentos da Nota de Entrada";
  Q_VencimentosNotaEntrada = QueryDaTela(this, "Q_VencimentosNotaEntrada", kSqlVencimentos);
  // The formats are applied after each opening, when the fields of the result exist. All three
  // amounts show two decimals, zero included.
  Q_VencimentosNotaEntrada->AfterOpen = [](TDataSet& d) {
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
      d.FieldByName(campo)->DisplayFormat = "##,###,##0.00";
  };
  DS_VencimentosNotaEntrada = FonteDe(this, "DS_VencimentosNotaEntrada", Q_VencimentosNotaEntrada);
  TcxGridDBTableView* v =
      Grade(this, "cxGridVencimentos", this, DS_VencimentosNotaEntrada, &cxGridVencimentos);
  cxGridVencimentosDBTableView1 = v;
  Coluna(v, "ORIGEM", "Origem");
  Coluna(v, "SEQUENCIAL_TITULO_PAGAR", "Chave");
  Coluna(v, "CODIGO_ESPECIE", "Espécie");
  Coluna(v, "NUMERO_TITULO", "Número Título");
  Coluna(v, "DATA_EMISSAO", "Emissão");
  Coluna(v, "DATA_VENCIMENTO", "Vencimento");
  Coluna(v, "VALOR", "Valor");
  Coluna(v, "VALOR_ABERTO", "Aberto");
  Coluna(v, "VALOR_LIQUIDADO", "Liquidado");
  v->OptionsData.Editing = false;
}

// The query is closed first so that a second display reads again with the current note. The
// parameter occurs twice in the SQL but is set once, by name.
void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  Q_VencimentosNotaEntrada->Close();
  Q_VencimentosNotaEntrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetValue(Variant(pb_Sequencial_Nota_Entrada));
  Q_VencimentosNotaEntrada->Open();
}

}  // namespace vorta
