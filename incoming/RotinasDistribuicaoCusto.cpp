/*
 * Answers what a cost distribution line may charge: which ledger account stands behind a number or
 * an empenho, and whether the empenho, the cost object and the account go together for the
 * company, the material and the user. Most checks are queries selecting 1, where a row means yes.
 * Accounts looked up by number are searched in the company and, for a branch, in its head company.
 * A restriction coming from the note's references can narrow the result further; it is applied
 * after the basic check, by account number or by account id. No state is shared between the
 * functions.
 */
#include "incoming/RotinasDistribuicaoCusto.h"

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// The accounts of a company are its own and, for a branch, its head
// company's.
constexpr const char* kSqlContaPorNumero = R"sql(
SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO, NVL(C.ATIVA, 0) ATIVA,
       VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) FILHOS
  FROM VORTA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CONTA
   AND (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
 ORDER BY VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL), C.CODIGO_CONTA_CONTABIL
)sql";

// The empenho's code is matched against the account's number, not its id. POSSUI_OBJETO_CUSTO is a
// count of the linked cost objects rather than a flag, and OBJETO_MAXIMO identifies the linked
// object only when that count is 1.
constexpr const char* kSqlDadosContaEmpenho = R"sql(
SELECT C.CODIGO_CONTA_CONTABIL, NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(*) FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
         WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       (SELECT MAX(X.CODIGO_OBJETO_CUSTO) FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
         WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) OBJETO_MAXIMO
  FROM VORTA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CODIGO_EMPENHO
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
)sql";

// Two conditions meet here: the empenho is active, financial and in a group of type D or I, and an
// account bearing its code exists without child accounts in the company or its head company. An
// empenho with no such account gives no row.
constexpr const char* kSqlEmpenhoDeContaFinanceira = R"sql(
SELECT 1
  FROM VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO G, VORTA_FIS.CONTA_CONTABIL C
 WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND G.TIPO IN ('D', 'I')
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND E.CODIGO_EMPENHO = :EMPENHO
   AND C.CONTA = E.CODIGO_EMPENHO
   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
)sql";

// What the note's references allow: an account numbered as the empenho, of
// the company or its head company, that the related incoming notes charge
// (1) or that is a stock expense account of the note's items' groups (2).
constexpr const char* kSqlContaPermitidaReferencias = R"sql(
SELECT 1
  FROM VORTA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :EMPENHO
   AND (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
   AND ((:REFERENCIADA = 1
         AND EXISTS (SELECT 1
                       FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D, VORTA_MAT.NOTA_ENTRADA_CUSTO NC
                      WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                        AND NC.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA
                        AND NC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL))
        OR (:REFERENCIADA = 2
            AND EXISTS (SELECT 1
                          FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.MATERIAL M, VORTA_MAT.GRUPO G,
                               VORTA_MAT.GRUPO_CONTA_CONTABIL GC
                         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                           AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                           AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA
                           AND G.CODIGO_GRUPO = M.CODIGO_GRUPO
                           AND GC.CODIGO_EMPRESA = :EMPRESA
                           AND GC.CODIGO_FAMILIA = G.CODIGO_FAMILIA
                           AND GC.CODIGO_GRUPO = G.CODIGO_GRUPO
                           AND GC.CONTA_DESPESA_ESTOQUE = C.CODIGO_CONTA_CONTABIL)))
)sql";

// The same references, on an account by its id.
constexpr const char* kSqlContaIdPermitidaReferencias = R"sql(
SELECT 1
  FROM VORTA.DUAL
 WHERE (:REFERENCIADA = 1
        AND EXISTS (SELECT 1
                      FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D, VORTA_MAT.NOTA_ENTRADA_CUSTO NC
                     WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                       AND NC.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA
                       AND NC.CODIGO_CONTA_CONTABIL = :CONTA))
    OR (:REFERENCIADA = 2
        AND EXISTS (SELECT 1
                      FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.MATERIAL M,
                           VORTA_MAT.GRUPO_CONTA_CONTABIL GC
                     WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                       AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                       AND GC.CODIGO_EMPRESA = :EMPRESA
                       AND GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA
                       AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO
                       AND GC.CONTA_DESPESA_ESTOQUE = :CONTA))
)sql";

// A direct application charges its material group's own empenho, one listed
// for a group without one, or any when the group allows every consumption
// account.
constexpr const char* kSqlEmpenhoDoGrupoMaterial = R"sql(
SELECT 1
  FROM VORTA_GER.EMPENHO E, VORTA_MAT.MATERIAL M, VORTA_MAT.GRUPO G
 WHERE E.CODIGO_EMPENHO = :EMPENHO
   AND E.ATIVO = 1
   AND M.CODIGO_MATERIAL = :MATERIAL
   AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND G.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND (NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 1
        OR G.CODIGO_EMPENHO = E.CODIGO_EMPENHO
        OR (G.CODIGO_EMPENHO IS NULL
            AND EXISTS (SELECT 1 FROM VORTA_MAT.GRUPO_OBJETO_EMPENHO GE
                         WHERE GE.CODIGO_FAMILIA = G.CODIGO_FAMILIA
                           AND GE.CODIGO_GRUPO = G.CODIGO_GRUPO
                           AND GE.CODIGO_EMPENHO = E.CODIGO_EMPENHO)))
)sql";

// The user is the database session's USER, matched to an employee by USERNAME, so the answer
// changes with the login of the connection. One cost object shared by the employee and the empenho
// in that company is enough.
constexpr const char* kSqlEmpenhoPermitidoUsuario = R"sql(
SELECT 1
  FROM VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO G
 WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND G.TIPO IN ('D', 'I')
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND E.CODIGO_EMPENHO = :EMPENHO
   AND EXISTS (SELECT 1
                 FROM VORTA_GER.EMPENHO_CONTA EC, VORTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF,
                      VORTA_RH.FUNCIONARIO FU
                WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO
                  AND EC.CODIGO_EMPRESA = :EMPRESA
                  AND OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO
                  AND OCF.CODIGO_FUNCIONARIO = FU.CODIGO_FUNCIONARIO
                  AND FU.USERNAME = USER)
)sql";

// The same user link as above for one given cost object. Neither the empenho's status and group
// nor the object's own status is tested here, so a row does not replace those checks.
constexpr const char* kSqlObjetoCustoDoEmpenho = R"sql(
SELECT 1
  FROM VORTA_GER.EMPENHO_CONTA EC, VORTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, VORTA_RH.FUNCIONARIO FU
 WHERE EC.CODIGO_EMPENHO = :EMPENHO
   AND EC.CODIGO_EMPRESA = :EMPRESA
   AND EC.CODIGO_OBJETO_CUSTO = :OBJETO
   AND OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO
   AND OCF.CODIGO_FUNCIONARIO = FU.CODIGO_FUNCIONARIO
   AND FU.USERNAME = USER
)sql";

// A Null :CONTA switches the account condition off; with an account, the object must also be
// linked to it. The status is returned rather than filtered, which lets the caller tell an
// inactive object from one the user does not have.
constexpr const char* kSqlObjetoCustoDoUsuario = R"sql(
SELECT O.DESCRICAO, NVL(O.ATIVO, 0) ATIVO
  FROM VORTA_GER.OBJETO_CUSTO O, VORTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, VORTA_RH.FUNCIONARIO FU
 WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO
   AND OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
   AND OCF.CODIGO_FUNCIONARIO = FU.CODIGO_FUNCIONARIO
   AND FU.USERNAME = USER
   AND (:CONTA IS NULL
        OR EXISTS (SELECT 1 FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                    WHERE CO.CODIGO_CONTA_CONTABIL = :CONTA
                      AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))
)sql";

// Unlike the query above, this one ignores the user and demands an active object; an object whose
// ATIVO is Null does not pass.
constexpr const char* kSqlObjetoPermitidoConta = R"sql(
SELECT 1
  FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, VORTA_GER.OBJETO_CUSTO O
 WHERE CO.CODIGO_CONTA_CONTABIL = :CONTA
   AND CO.CODIGO_OBJETO_CUSTO = :OBJETO
   AND O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO
   AND O.ATIVO = 1
)sql";

// Looks at the group type only: an inactive or non-financial empenho still qualifies.
constexpr const char* kSqlEmpenhoDeDespesa = R"sql(
SELECT 1
  FROM VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO G
 WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND G.TIPO IN ('D', 'I')
   AND E.CODIGO_EMPENHO = :EMPENHO
)sql";

// Candidates come from the empenho's own account, from its account for the company and cost
// object, and from the account numbered like the empenho. The second source applies only when the
// empenho has no account of its own, and gives nothing for a Null :OBJETO. The third is added
// regardless of the others, so several rows can come back.
constexpr const char* kSqlContaDoEmpenho = R"sql(
SELECT C.CONTA, C.CODIGO_CONTA_CONTABIL
  FROM VORTA_GER.EMPENHO E, VORTA_FIS.CONTA_CONTABIL C
 WHERE E.CODIGO_EMPENHO = :EMPENHO
   AND C.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL
UNION ALL
SELECT C.CONTA, C.CODIGO_CONTA_CONTABIL
  FROM VORTA_GER.EMPENHO E, VORTA_GER.EMPENHO_CONTA EC, VORTA_FIS.CONTA_CONTABIL C
 WHERE E.CODIGO_EMPENHO = :EMPENHO
   AND E.CODIGO_CONTA_CONTABIL IS NULL
   AND EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO
   AND EC.CODIGO_EMPRESA = :EMPRESA
   AND EC.CODIGO_OBJETO_CUSTO = :OBJETO
   AND C.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL
UNION ALL
SELECT C.CONTA, C.CODIGO_CONTA_CONTABIL
  FROM VORTA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :EMPENHO
   AND (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
)sql";

}  // namespace

// Takes the first acceptable row of a list sorted by the child-account result and then by id, so
// accounts without children come before parents. Say the number belongs to inactive leaf 10 and
// active parent 4: without SoAtivas the answer is 10 with Folha true, with SoAtivas it is 4 with
// Folha false. When no row is accepted the result keeps its defaults, so Existe has to be read
// first.
TContaContabil ContaPorNumero(double Conta, double Empresa, bool SoAtivas) {
  TContaContabil r;
  auto q =
      AbreQuery(kSqlContaPorNumero, {{"CONTA", Variant(Conta)}, {"EMPRESA", Variant(Empresa)}});
  for (q->First(); !q->Eof(); q->Next()) {
    // The status is tested while walking, not in the SQL, so an inactive account that sorts first
    // does not hide an active one after it.
    if (SoAtivas && ValorOuZero(q->FieldByName("ATIVA")->Value()) != 1) continue;
    r.Existe = true;
    r.Folha = ValorOuZero(q->FieldByName("FILHOS")->Value()) == 0;
    r.Codigo = q->FieldByName("CODIGO_CONTA_CONTABIL")->Value();
    r.Descricao = q->FieldByName("DESCRICAO")->AsString();
    break;
  }
  return r;
}

// Only the row the query opens on is used, and without one the result keeps its defaults.
TDadosContaEmpenho DadosContaEmpenho(double Empenho, double Empresa) {
  TDadosContaEmpenho r;
  auto q = AbreQuery(kSqlDadosContaEmpenho,
                     {{"CODIGO_EMPENHO", Variant(Empenho)}, {"CODIGO_EMPRESA", Variant(Empresa)}});
  if (q->IsEmpty()) return r;
  r.Existe = true;
  r.CodigoContaContabil = q->FieldByName("CODIGO_CONTA_CONTABIL")->Value();
  r.PossuiCentroCusto =
      static_cast<int>(ValorOuZero(q->FieldByName("POSSUI_CENTRO_CUSTO")->Value()));
  r.PossuiObjetoCusto =
      static_cast<int>(ValorOuZero(q->FieldByName("POSSUI_OBJETO_CUSTO")->Value()));
  // Only a single linked object can be filled in without a choice. With 3 linked,
  // PossuiObjetoCusto is 3 and the code and description stay unset, since the maximum would be an
  // arbitrary pick.
  if (r.PossuiObjetoCusto == 1) {
    r.CodigoObjetoCusto = q->FieldByName("OBJETO_MAXIMO")->Value();
    // The description may be missing, hence the empty text before the conversion to string.
    r.DescricaoObjetoCusto = Nvl(BuscaValorCampo("VORTA_GER.OBJETO_CUSTO", "DESCRICAO",
                                                 "CODIGO_OBJETO_CUSTO", r.CodigoObjetoCusto),
                                 Variant(""))
                                 .AsString();
  }
  return r;
}

// The account is found by number, then must be charged by a related note (Referenciada 1) or be a
// stock expense account of the note's item groups (2).
bool ContaPermitidaReferencias(double Empenho, double Empresa, const TRestricaoReferencia& Ref) {
  // Other values of Referenciada mean no restriction: the answer is true without a query, even if
  // no account has that number.
  if (Ref.Referenciada != 1 && Ref.Referenciada != 2) return true;
  return !AbreQuery(kSqlContaPermitidaReferencias, {{"EMPENHO", Variant(Empenho)},
                                                    {"EMPRESA", Variant(Empresa)},
                                                    {"REFERENCIADA", Variant(Ref.Referenciada)},
                                                    {"NOTA", Ref.Nota}})
              ->IsEmpty();
}

// The reference check comes second and is skipped when the empenho itself fails, which saves its
// query.
bool EmpenhoDeContaFinanceira(double Empenho, double Empresa, const TRestricaoReferencia& Ref) {
  return !AbreQuery(kSqlEmpenhoDeContaFinanceira,
                    {{"EMPENHO", Variant(Empenho)}, {"EMPRESA", Variant(Empresa)}})
              ->IsEmpty() &&
         ContaPermitidaReferencias(Empenho, Empresa, Ref);
}

// Empresa matters only to the reference check; the material query has no company condition. For a
// group whose own empenho is 500, 600 is refused even if listed for the group, because the list
// counts only when the group has none. With PERMITE_TODAS_CONTAS_CONSUMO at 1, any active empenho
// passes.
bool EmpenhoDoGrupoMaterial(double Empenho, double Material, double Empresa,
                            const TRestricaoReferencia& Ref) {
  return !AbreQuery(kSqlEmpenhoDoGrupoMaterial,
                    {{"EMPENHO", Variant(Empenho)}, {"MATERIAL", Variant(Material)}})
              ->IsEmpty() &&
         ContaPermitidaReferencias(Empenho, Empresa, Ref);
}

// Tells that the user reaches the empenho through some cost object; whether a particular object is
// one of them is for ObjetoCustoDoEmpenho.
bool EmpenhoPermitidoUsuario(double Empenho, double Empresa) {
  return !AbreQuery(kSqlEmpenhoPermitidoUsuario,
                    {{"EMPENHO", Variant(Empenho)}, {"EMPRESA", Variant(Empresa)}})
              ->IsEmpty();
}

bool ObjetoCustoDoEmpenho(double ObjetoCusto, double Empenho, double Empresa) {
  return !AbreQuery(kSqlObjetoCustoDoEmpenho, {{"EMPENHO", Variant(Empenho)},
                                               {"EMPRESA", Variant(Empresa)},
                                               {"OBJETO", Variant(ObjetoCusto)}})
              ->IsEmpty();
}

// Existe false covers both an object not assigned to the user and one not linked to the given
// account. An inactive object comes back with Existe true and Ativo false, so both have to be
// looked at.
TObjetoCusto ObjetoCustoDoUsuario(double ObjetoCusto, const Variant& ContaContabil) {
  TObjetoCusto r;
  auto q = AbreQuery(kSqlObjetoCustoDoUsuario,
                     {{"OBJETO", Variant(ObjetoCusto)}, {"CONTA", ContaContabil}});
  if (q->IsEmpty()) return r;
  r.Existe = true;
  r.Ativo = ValorOuZero(q->FieldByName("ATIVO")->Value()) != 0;
  r.Descricao = q->FieldByName("DESCRICAO")->AsString();
  return r;
}

bool ObjetoPermitidoConta(const Variant& ObjetoCusto, const Variant& ContaContabil) {
  // A Null on either side is a refusal here, whereas ObjetoCustoDoUsuario takes a Null account as
  // no condition.
  if (ObjetoCusto.IsNull() || ContaContabil.IsNull()) return false;
  return !AbreQuery(kSqlObjetoPermitidoConta, {{"CONTA", ContaContabil}, {"OBJETO", ObjetoCusto}})
              ->IsEmpty();
}

bool EmpenhoDeDespesa(double Empenho) {
  return !AbreQuery(kSqlEmpenhoDeDespesa, {{"EMPENHO", Variant(Empenho)}})->IsEmpty();
}

// Returns the account's number (CONTA), not its id, for the first candidate the references accept,
// or Null when none is accepted. If empenho 3100 has its own account numbered 4100 and an account
// numbered 3100 also exists, both are candidates; when the references allow only the latter, the
// result is 3100.
Variant ContaDoEmpenho(double Empenho, double Empresa, const Variant& ObjetoCusto,
                       const TRestricaoReferencia& Ref) {
  auto q = AbreQuery(
      kSqlContaDoEmpenho,
      {{"EMPENHO", Variant(Empenho)}, {"EMPRESA", Variant(Empresa)}, {"OBJETO", ObjetoCusto}});
  // The same rule as in ContaPermitidaReferencias: without restriction the first candidate is
  // returned and no query is run per row.
  const bool livre = Ref.Referenciada != 1 && Ref.Referenciada != 2;
  for (q->First(); !q->Eof(); q->Next()) {
    // Tested by id because the candidate is already one precise account, while a number may be
    // held by both the company and its head company. A refused candidate does not end the search;
    // the next one is tried.
    if (livre || !AbreQuery(kSqlContaIdPermitidaReferencias,
                            {{"CONTA", q->FieldByName("CODIGO_CONTA_CONTABIL")->Value()},
                             {"EMPRESA", Variant(Empresa)},
                             {"REFERENCIADA", Variant(Ref.Referenciada)},
                             {"NOTA", Ref.Nota}})
                      ->IsEmpty())
      return q->FieldByName("CONTA")->Value();
  }
  return Variant();
}

}  // namespace vorta
