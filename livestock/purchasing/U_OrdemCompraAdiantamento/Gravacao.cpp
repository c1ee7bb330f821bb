// Saving an advance from its form: an inactive account of the rancher is
// refused, the rancher's supplier record may take the payee's account, and
// the advance is saved through the detail base (its checks are the order
// detail's).
#include "frame/RotinasExecutaSQL.h"
#include "livestock/purchasing/U_OrdemCompraAdiantamento.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

// The payee's account becomes the one on the rancher's supplier record.
const char* const kSqlContaNoFornecedor = R"sql(
UPDATE /*PRG# 3357*/ VORTA_MAT.FORNECEDOR
   SET CODIGO_BANCO = :CODIGO_BANCO, CONTA_CORRENTE_FORNECEDOR = :CONTA_CORRENTE_FORNECEDOR,
       CODIGO_AGENCIA = :CODIGO_AGENCIA, DIGITO_CONTA_CORRENTE = :DIGITO_CONTA_CORRENTE,
       DIGITO_AGENCIA = :DIGITO_AGENCIA, TIPO_CONTA = :TIPO_CONTA
 WHERE ID_ENTIDADE = :ID_ENTIDADE
)sql";

const char* const kSqlTipoPessoaDasContas = R"sql(
UPDATE /*PRG# 3357*/ VORTA_FIN.CONTA_CORRENTE_ENTIDADE
   SET TIPO_PESSOA_FAVORECIDO = :TIPO_PESSOA_FAVORECIDO
 WHERE ID_ENTIDADE = :ID_ENTIDADE
)sql";

const char* const kContaInativa =
    "Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.";

std::string TextoGravacao(TField* f) { return f->IsNull() ? std::string() : f->AsString(); }

// A warning box captioned "Atenção", the focus on the field, the silent abort.
[[noreturn]] void RecusaAtencao(const std::string& mensagem, TWinControl* foco) {
  Application().MessageBox(mensagem, "Atenção", MB_ICONWARNING);
  if (foco && foco->CanFocus()) foco->SetFocus();
  Abort();
}

}  // namespace

void TF_OrdemCompraAdiantamento::B_GravaClick(TObject* Sender) {
  ExecutaOnExit();
  TQuery* a = Adiantamento();
  auto campo = [a](const char* nome) { return a->FieldByName(nome); };
  const Variant rancher = Ordem()->FieldByName("ID_ENTIDADE_PROPRIETARIO")->Value();
  if (!Detalhe()->ValidaContaFavorecido(rancher, campo("Banco")->Value(),
                                        TextoGravacao(campo("Agência")),
                                        TextoGravacao(campo("Conta Corrente"))))
    RecusaAtencao(kContaInativa, DBEdit3);

  if (ChkBxIncluirContaCorrenteEntidade->Checked()) {
    if (TextoGravacao(Ordem()->FieldByName("Pecuarista")).empty())
      RecusaAtencao("Atenção! Nome do Favorecido não informado!", DBEdit2);
    if (campo("Banco")->IsNull())
      RecusaAtencao("Atenção! Banco do Favorecido não informado!", DBEdit3);
    if (TextoGravacao(campo("Agência")).empty())
      RecusaAtencao("Atenção! Agência do Favorecido não informado!", DBEdit4);
    if (TextoGravacao(campo("Conta Corrente")).empty())
      RecusaAtencao("Atenção! Conta Corrente do Favorecido não informado!", DBEdit5);
    // Stored at once, ahead of the advance: the rancher's record keeps the
    // account even when the advance is then refused.
    ExecutaSQL(kSqlContaNoFornecedor,
               {{"CODIGO_BANCO", campo("Banco")->Value()},
                {"CONTA_CORRENTE_FORNECEDOR", campo("Conta Corrente")->Value()},
                {"CODIGO_AGENCIA", campo("Agência")->Value()},
                {"DIGITO_CONTA_CORRENTE", campo("DIGITO_CONTA_CORRENTE")->Value()},
                {"DIGITO_AGENCIA", campo("DIGITO_AGENCIA")->Value()},
                {"TIPO_CONTA", campo("TIPO_CONTA")->Value()},
                {"ID_ENTIDADE", rancher}});
    ExecutaSQL(kSqlTipoPessoaDasContas,
               {{"TIPO_PESSOA_FAVORECIDO", campo("TIPO_PESSOA_FAVORECIDO")->Value()},
                {"ID_ENTIDADE", rancher}});
  }
  // The focused edit's text is in its field already.
  TDetailGridBase::B_GravaClick(Sender);
}

}  // namespace vorta
