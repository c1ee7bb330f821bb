#include "standalone/note/U_Nota_Avulsa_Cancela.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "standalone/note/U_Nota_Avulsa.h"

namespace vorta {

TF_Nota_Avulsa_Cancela* F_Nota_Avulsa_Cancela = nullptr;

namespace {

// The transfer the note carried, with the link to the destination
// company's database (null when it lives in this one).
const char* const kSqlTransferencia = R"sql(
SELECT /*PRG #4486*/ E.DBLINK, NS.NOTA_SAIDA, NS.DATA_EMISSAO, F.CODIGO_FORNECEDOR
  FROM VORTA_MAT.TRANSFERENCIA T, VORTA_MAT.ALMOXARIFADO A, VORTA_FIS.EMPRESA E,
       VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C, VORTA_MAT.FORNECEDOR F
 WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND A.CODIGO_ALMOXARIFADO = T.CODIGO_ALMOXARIFADO_DESTINO
   AND E.CODIGO_EMPRESA = A.CODIGO_EMPRESA
   AND NS.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA
   AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND F.ID_ENTIDADE (+) = C.ID_ENTIDADE
)sql";

// The incoming note the destination plant recorded for the transfer.
const char* const kSqlDestino = R"sql(
SELECT /*PRG #4486*/ NE.DATA_ENTRADA
  FROM VORTA_MAT.NOTA_ENTRADA@MASTER NE
 WHERE NE.NOTA_ENTRADA = :nota_entrada
   AND NE.CODIGO_FORNECEDOR = :codigo_fornecedor
   AND NE.DATA_EMISSAO = :data_emissao
)sql";

const char* const kSqlCancelaPacote = R"sql(
BEGIN /*PRG #4486*/
  VORTA_MAT.PKG_NOTA_SAIDA.CANCELA_NOTA_SAIDA_AVULSA(:sequencial_nota_saida);
END;
)sql";

const char* const kSqlMarcaCancelada = R"sql(
UPDATE /*PRG #4486*/ VORTA_MAT.NOTA_SAIDA
   SET OBSERVACOES_LIVROS_FISCAIS = :motivo, SITUACAO = 'C'
 WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
)sql";

// Each asset an item of the note moved goes back to the cost object,
// location, keeper, situation and remark it had before the note.
const char* const kSqlRestauraBens = R"sql(
BEGIN /*PRG #4486*/
  FOR reg IN (SELECT I.SEQUENCIAL_NOTA_SAIDA, I.ID_BEM, I.OBJETO_CUSTO_BEM_ANTERIOR,
                     I.ID_LOCAL_BEM_ANTERIOR, I.RESPONSAVEL_BEM_ANTERIOR, I.SITUACAO_ANTERIOR,
                     I.OBSERVACAO_LOCAL_BEM_ANTERIOR
                FROM VORTA_MAT.ITEM_NOTA_SERVICO I
               WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
                 AND I.ID_BEM IS NOT NULL) LOOP
    VORTA_MAT.PKG_ITEM_NOTA_SERVICO.ATUALIZA_BEM(reg.SEQUENCIAL_NOTA_SAIDA, reg.ID_BEM, NULL, '',
                                                reg.OBJETO_CUSTO_BEM_ANTERIOR,
                                                reg.ID_LOCAL_BEM_ANTERIOR,
                                                reg.RESPONSAVEL_BEM_ANTERIOR, NULL, '',
                                                reg.SITUACAO_ANTERIOR,
                                                reg.OBSERVACAO_LOCAL_BEM_ANTERIOR);
  END LOOP;
END;
)sql";

// The note's receivable titles that carry a collection instruction, each
// with its open value.
const char* const kSqlTitulosInstruidos = R"sql(
SELECT /*PRG #4486*/ R.SEQUENCIAL_TITULO_RECEBER, P.MODO_CANCELAMENTO_TITULO,
       P.CODIGO_BAIXA_CANCELAMENTO_NOTA, P.CODIGO_INSTRUCAO_CANCELAMENTO,
       VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER) VALOR
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, VORTA_FIN.INSTRUCAO_TITULO IT,
       VORTA_VEN.PARAMETROS P
 WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND IT.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
 GROUP BY P.MODO_CANCELAMENTO_TITULO, P.CODIGO_BAIXA_CANCELAMENTO_NOTA,
          P.CODIGO_INSTRUCAO_CANCELAMENTO, R.SEQUENCIAL_TITULO_RECEBER
)sql";

const char* const kSqlCancelaTitulo = R"sql(
BEGIN /*PRG #4486*/
  VORTA_NFE.PKG_NOTA_FISCAL.GERA_CANCELAMENTO_TITULO(:sequencial_titulo_receber, :codigo_empresa,
                                                    :valor_atualizado, :valor_baixa);
END;
)sql";

// A link name goes into the statement's text: a plain name, nothing else.
void ExigeNomeLink(const std::string& link) {
  if (!IdentificadorValido(link) || link.find('.') != std::string::npos)
    throw Exception("Nome inválido para o SQL: \"" + link + "\"");
}

}  // namespace

TF_Nota_Avulsa_Cancela::TF_Nota_Avulsa_Cancela(TComponent* owner) : TFilter(owner) {
  Caption = "Cancelamento de Nota Fiscal de Saída Avulsa";
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Motivo do Cancelamento";
  Edit1 = make<TEdit>(this, "Edit1", this);
  Edit1->MaxLength = 40;
  Q_Transferencia = QueryDaTela(this, "Q_Transferencia", kSqlTransferencia);
  Q_Destino = QueryDaTela(this, "Q_Destino", kSqlDestino);
}

TF_Nota_Avulsa_Cancela::~TF_Nota_Avulsa_Cancela() {
  if (F_Nota_Avulsa_Cancela == this) F_Nota_Avulsa_Cancela = nullptr;
}

void TF_Nota_Avulsa_Cancela::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  sql_Destino = Q_Destino->SQL.Text();
}

void TF_Nota_Avulsa_Cancela::B_OKClick(TObject* Sender) {
  TFilter::B_OKClick(Sender);
  if (MessageDlg("Confirma o cancelamento da Nota de Saida!", mtInformation, {mbYes, mbNo}) !=
      mrYes)
    return;
  Cancela();
}

// The package's cancellation, the status, the assets and the titles are one
// transaction: a failure of any step leaves the note as it was.
void TF_Nota_Avulsa_Cancela::Cancela() {
  TF_Nota_Avulsa* lista = F_Nota_Avulsa;
  if (!lista || !lista->Q_Nota_Saida->Active() || lista->Q_Nota_Saida->IsEmpty()) Abort();
  TQuery* notas = lista->Q_Nota_Saida;
  const Variant nota = notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  const Variant categoria = notas->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value();
  const Variant empresa(lista->Empresa());
  TDatabase* banco = notas->Database();
  if (!banco) throw Exception("Database '" + notas->DatabaseName + "' not found");

  NaTransacao(*banco, [&] {
    Q_Transferencia->Close();
    Q_Transferencia->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota);
    Q_Transferencia->Open();
    if (!Q_Transferencia->IsEmpty() && !Q_Transferencia->FieldByName("DBLINK")->IsNull()) {
      const std::string link = Trim(Q_Transferencia->FieldByName("DBLINK")->AsString());
      ExigeNomeLink(link);
      Q_Destino->SQL.SetText(sql_Destino);
      SubstituiNoSQL(Q_Destino, "@MASTER", "@" + link);
      Q_Destino->ParamByName("nota_entrada")
          .SetValue(Q_Transferencia->FieldByName("NOTA_SAIDA")->Value());
      Q_Destino->ParamByName("codigo_fornecedor")
          .SetValue(Q_Transferencia->FieldByName("CODIGO_FORNECEDOR")->Value());
      Q_Destino->ParamByName("data_emissao")
          .SetValue(Q_Transferencia->FieldByName("DATA_EMISSAO")->Value());
      Q_Destino->Open();
      const bool recebida = !Q_Destino->IsEmpty();
      Q_Destino->Close();
      if (recebida)
        Recusa(
            "Não é possível cancelar a Nota de Saída porque já existe uma Nota de Entrada de "
            "mesmo número ligada à ela! ",
            mtError);
    }
    Q_Transferencia->Close();

    ExecutaSQL(kSqlCancelaPacote, {{"sequencial_nota_saida", nota}});
    ExecutaSQL(kSqlMarcaCancelada,
               {{"motivo", Variant(Edit1->Text())}, {"sequencial_nota_saida", nota}});
    if (Trim(BuscaValorCampo("VORTA_VEN.CATEGORIA_PEDIDO", "CONTROLE_PATRIMONIAL",
                             "SEQUENCIAL_CATEGORIA_PEDIDO", categoria)
                 .AsString()) == "1")
      ExecutaSQL(kSqlRestauraBens, {{"sequencial_nota_saida", nota}});
    auto titulos = AbreQuery(kSqlTitulosInstruidos,
                             {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_EMPRESA", empresa}});
    for (titulos->First(); !titulos->Eof(); titulos->Next())
      ExecutaSQL(kSqlCancelaTitulo, {{"sequencial_titulo_receber",
                                      titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value()},
                                     {"codigo_empresa", empresa},
                                     {"valor_atualizado", titulos->FieldByName("VALOR")->Value()},
                                     {"valor_baixa", titulos->FieldByName("VALOR")->Value()}});
  });
}

}  // namespace vorta
