/*
 * Turns the rows of a titles table into payable titles of one note. Settings shared by the whole
 * note are read once, the rows are copied into a vector and sorted by due date, and a single pass
 * then checks the supplier, inserts or links the title, generates its cost rows and approves it
 * when marked. The title's sequence must be settled before the cost and approval statements, since
 * both use it as their key. Nothing is committed here, so a refusal halfway depends on the
 * caller's transaction to undo the titles already written.
 */
#include "incoming/TitulosImportacaoXML.h"

#include <algorithm>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasReplicacao.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

constexpr const char* kSqlEmpresaLocal = R"sql(
SELECT CODIGO_EMPRESA_LOCAL FROM VORTA_FIN.PARAMETRO_LOCAL_COBRANCA
 WHERE USUARIO = :USUARIO AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlEmpresaLocalParametros = R"sql(
SELECT CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlEspecieTitulo = R"sql(
SELECT SEQUENCIAL_ESPECIE_DEFAULT FROM VORTA_MAT.PARAMETRO_MATERIAIS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlEntidadeFornecedor = R"sql(
SELECT ID_ENTIDADE FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// One DATA_VENCIMENTO parameter fills both the original and the current due date, so a new title
// starts with the two equal. The fine, interest, discount, expense and paid amounts start at 0.
constexpr const char* kSqlInsereTitulo = R"sql(
INSERT INTO VORTA_FIN.TITULO_PAGAR
  (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL,
   DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, VALOR_PAGO, ABATIMENTO,
   DESPESAS, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA, SEQUENCIAL_ESPECIE_TITULO, ORIGEM,
   CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, SEQUENCIAL_NOTA_ENTRADA,
   CODIGO_EMPRESA_LOCAL)
VALUES
  (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO,
   :DATA_VENCIMENTO, :VALOR, :NUMERO_TITULO, 0, 0, 0, 0, 0, 0, 0, 0, 0,
   :SEQUENCIAL_ESPECIE_TITULO, 'M', :CODIGO_EMPRESA, 1, '.', :SEQUENCIAL_NOTA_ENTRADA,
   :CODIGO_EMPRESA_LOCAL)
)sql";

constexpr const char* kSqlCustoTituloTitulosImportacaoXML = R"sql(
BEGIN VORTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_TITULO_PAGAR); END;
)sql";

// NVL lets a title with no approval status through, because in Oracle NULL <> 'A' is not true and
// the row would be skipped. A title already at 'A' matches nothing and is not updated again.
constexpr const char* kSqlAprovaTitulo = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND NVL(SITUACAO_APROVACAO, 'X') <> 'A'
)sql";

}  // namespace

void GravaTitulosNotaXML(TMemTable& Titulos, double Empresa, double Nota,
                         const std::string& NumeroNota, TDateTime Entrada,
                         EmpresaLocalXML EmpresaLocal,
                         const std::function<void(const std::string&)>& Recusa,
                         const std::function<void(double)>& VinculaAdiantamento) {
  TMemTable* t = &Titulos;
  // An empty table leaves before any query is run.
  if (t->IsEmpty()) return;
  Variant empresaLocal;
  {
    auto q = AbreQuery(kSqlEmpresaLocal, {{"USUARIO", Variant(UsuarioAtual())},
                                          {"CODIGO_EMPRESA", Variant(Empresa)}});
    if (!q->IsEmpty()) empresaLocal = q->Fields(0)->Value();
  }
  // The test is on the value, not on the row: a user row whose local company is NULL falls through
  // just like a missing row. With no user value, DoUsuario goes straight to Empresa, while
  // DoUsuarioOuParametros tries the parameter first.
  if (empresaLocal.IsNull() && EmpresaLocal == EmpresaLocalXML::DoUsuarioOuParametros) {
    auto q = AbreQuery(kSqlEmpresaLocalParametros, {{"CODIGO_EMPRESA", Variant(Empresa)}});
    if (!q->IsEmpty()) empresaLocal = q->Fields(0)->Value();
  }
  if (empresaLocal.IsNull()) empresaLocal = Variant(Empresa);
  auto especie = AbreQuery(kSqlEspecieTitulo, {{"CODIGO_EMPRESA", Variant(Empresa)}});
  // Without a parameter row the kind stays Null and the titles are inserted with no kind.
  const Variant especieTitulo = especie->IsEmpty() ? Variant() : especie->Fields(0)->Value();
  struct Titulo {
    double fornecedor, valor;
    Variant vencimento;
    int aprovado;
    double adiantamento;  // the advance's title, 0 for a new title
  };
  // Both the callback and the column are required; if either is absent, each row is written as a
  // new title.
  const bool comAdiantamentos = VinculaAdiantamento && t->FindField("Adiantamento");
  std::vector<Titulo> titulos;
  for (t->First(); !t->Eof(); t->Next())
    titulos.push_back({t->FieldByName("Fornecedor")->AsFloat(), t->FieldByName("Valor")->AsFloat(),
                       t->FieldByName("DataVencimento")->Value(),
                       t->FieldByName("Aprovado")->AsInteger(),
                       comAdiantamentos && t->FieldByName("Adiantamento")->AsInteger() == 1
                           ? t->FieldByName("SequencialTitulo")->AsFloat()
                           : 0});
  // A due date is a date, not a number: reading it as one would keep the
  // grid's order and number the titles out of their due dates.
  auto dia = [](const Variant& v) { return v.IsNull() ? 0.0 : v.AsDateTime().Value; };
  // The stable sort keeps the grid's order among equal due dates, and an empty date counts as 0
  // and so comes first. Rows due 20/03, empty and 10/03 are numbered 3, 1 and 2.
  std::stable_sort(titulos.begin(), titulos.end(), [&dia](const Titulo& a, const Titulo& b) {
    return dia(a.vencimento) < dia(b.vencimento);
  });
  const TDateTime entrada = DateOf(Entrada);
  int k = 0;
  for (const Titulo& titulo : titulos) {
    // Advances use up a number too, although they keep their own title. For note 123 with an
    // advance in second place, the inserted titles are 123-1 and 123-3.
    ++k;
    auto ent =
        AbreQuery(kSqlEntidadeFornecedor, {{"CODIGO_FORNECEDOR", Variant(titulo.fornecedor)}});
    // A supplier code with no row is refused like an inactive one, and the short circuit avoids
    // reading a field of an empty result. The check covers advances as well. If Recusa returned,
    // the title would still be written below.
    if (ent->IsEmpty() || !EntidadeAtiva(ent->Fields(0)->Value()))
      Recusa(
          "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
          "de Entidades! ");
    // An advance brings its own sequence, so the cost and approval steps below act on the existing
    // title instead of a new one.
    double sequencial = titulo.adiantamento;
    if (sequencial != 0) {
      VinculaAdiantamento(sequencial);
    } else {
      sequencial = ProximoSequencial("VORTA_FIN.SQ_TITULO_PAGAR");
      ExecutaSQL(kSqlInsereTitulo, {{"SEQUENCIAL_TITULO_PAGAR", Variant(sequencial)},
                                    {"CODIGO_FORNECEDOR", Variant(titulo.fornecedor)},
                                    {"DATA_EMISSAO", Variant(entrada)},
                                    {"DATA_VENCIMENTO", titulo.vencimento},
                                    {"VALOR", Variant(Centavos(titulo.valor) / 100.0)},
                                    {"NUMERO_TITULO", Variant(NumeroNota + "-" + IntToStr(k))},
                                    {"SEQUENCIAL_ESPECIE_TITULO", especieTitulo},
                                    {"CODIGO_EMPRESA", Variant(Empresa)},
                                    {"SEQUENCIAL_NOTA_ENTRADA", Variant(Nota)},
                                    {"CODIGO_EMPRESA_LOCAL", empresaLocal}});
    }
    // This has to follow the insert or the link, as the procedure is given the title by its
    // sequence. It runs for new titles and advances alike.
    ExecutaSQL(kSqlCustoTituloTitulosImportacaoXML,
               {{"SEQUENCIAL_NOTA_ENTRADA", Variant(Nota)},
                {"SEQUENCIAL_TITULO_PAGAR", Variant(sequencial)}});
    // Only the approval update runs with replication enabled by this block; the insert and the
    // cost call stay outside it.
    if (titulo.aprovado == 1)
      ComReplicacaoComoEstava([&] {
        HabilitaReplicacao();
        ExecutaSQL(kSqlAprovaTitulo, {{"SEQUENCIAL_TITULO_PAGAR", Variant(sequencial)}});
      });
  }
}

}  // namespace vorta
