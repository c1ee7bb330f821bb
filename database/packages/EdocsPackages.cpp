#include "database/packages/EdocsPackages.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "database/packages/PackageHelpers.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Packages.h"

namespace vorta {

namespace {

using Args = std::vector<PackageArg>;

constexpr const char* kReplicacao = "VORTA.PKG_RPL.REPLICATION_MODE";
constexpr const char* kUsuario = "VORTA.PKG_VORTA.USUARIO";

[[noreturn]] void AppError(const std::string& text) {
  throw EDatabaseError(20001, "ORA-20001: " + text);
}

std::vector<std::vector<Variant>> Rows(Connection& c, std::string_view sql, BindValues binds = {}) {
  return c.Run(sql, binds).Rows;
}

void Exec(Connection& c, std::string_view sql, BindValues binds) { c.Run(sql, binds); }

std::string Text(const Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }

std::string Digits(const std::string& s) {
  std::string r;
  for (char ch : s)
    if (ch >= '0' && ch <= '9') r += ch;
  return r;
}

std::string LeftZeros(std::string s, size_t width) {
  if (s.size() > width) return s.substr(s.size() - width);
  return std::string(width - s.size(), '0') + s;
}

std::string Whole(const Variant& v) {
  if (v.IsNull()) return {};
  return std::to_string(static_cast<long long>(std::llround(v.AsFloat())));
}

// The IBGE codes of the states, the first two digits of an access key.
const std::map<std::string, std::string>& CodigosUF() {
  static const std::map<std::string, std::string> codigos = {
      {"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"},
      {"TO", "17"}, {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"},
      {"PE", "26"}, {"AL", "27"}, {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"},
      {"RJ", "33"}, {"SP", "35"}, {"PR", "41"}, {"SC", "42"}, {"RS", "43"}, {"MS", "50"},
      {"MT", "51"}, {"GO", "52"}, {"DF", "53"}};
  return codigos;
}

// Modulus 11 with weights 2 to 9 from the right: the access key's digit.
std::string DigitoChave(const std::string& chave43) {
  int soma = 0, peso = 2;
  for (auto it = chave43.rbegin(); it != chave43.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  int resto = soma % 11;
  return std::to_string(resto < 2 ? 0 : 11 - resto);
}

// The access key of the note in the given emission form.
std::string ChaveAcesso(Connection& c, const Variant& nota, int forma) {
  auto rows = Rows(c, R"sql(
SELECT E.UF, UF.CODIGO_IBGE, VORTA.SO_NUMERO(E.CGC) CNPJ, V.DATA_EMISSAO, NVL(NF.MODELO, '55'),
       V.SERIE, V.NUMERO_DOCUMENTO, NVL(NF.SENHA_CHAVE, NF.ID_NOTA_FISCAL)
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V, VORTA_FIS.EMPRESA E, VORTA_MAT.ESTADO UF
 WHERE V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
   AND UF.UF (+) = E.UF
   AND NF.ID_NOTA_FISCAL = :NOTA
)sql",
                   {{"NOTA", nota}});
  if (rows.empty()) AppError("Nota fiscal " + Whole(nota) + " não encontrada!");
  const auto& r = rows[0];
  std::string uf = Whole(r[1]);
  if (uf.empty()) {
    auto it = CodigosUF().find(Text(r[0]));
    if (it == CodigosUF().end()) AppError("UF do emitente sem código: " + Text(r[0]));
    uf = it->second;
  }
  if (r[3].IsNull() || r[6].IsNull())
    AppError("A nota " + Whole(nota) + " não tem data de emissão ou número.");
  DateParts data = DecodeDateTime(TDateTime(r[3].AsFloat()));
  std::string aamm =
      LeftZeros(std::to_string(data.Year % 100), 2) + LeftZeros(std::to_string(data.Month), 2);
  std::string chave = LeftZeros(uf, 2) + aamm + LeftZeros(Text(r[2]), 14) +
                      LeftZeros(Digits(Text(r[4])), 2) + LeftZeros(Digits(Text(r[5])), 3) +
                      LeftZeros(Whole(r[6]), 9) + std::to_string(forma) + LeftZeros(Whole(r[7]), 8);
  return chave + DigitoChave(chave);
}

void SetarFormaEmissao(Connection& c, Args& args) {
  CheckArity(args, 2, 3, "SETARFORMAEMISSAO");
  const int forma = static_cast<int>(std::llround(args[1].Value.AsFloat()));
  const Variant justificativa = args.size() > 2 ? args[2].Value : Variant();
  const std::string chave = ChaveAcesso(c, args[0].Value, forma);
  Exec(c, R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL
   SET FORMA_EMISSAO = :FORMA, CHAVE_ACESSO = :CHAVE,
       DATA_CONTINGENCIA = CASE WHEN :FORMA = 1 THEN NULL ELSE SYSDATE END,
       JUSTIFICATIVA_CONTINGENCIA = CASE WHEN :FORMA = 1 THEN NULL ELSE :JUSTIFICATIVA END
 WHERE ID_NOTA_FISCAL = :NOTA
)sql",
       BindValues{{"FORMA", Variant(forma)},
                  {"CHAVE", Variant(chave)},
                  {"JUSTIFICATIVA", justificativa},
                  {"NOTA", args[0].Value}});
}

void ValidarRegraTransportadora(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALIDAREGRATRANSPORTADORA");
  auto rows = Rows(c, R"sql(
SELECT NVL(R.CODIGO_MODALIDADE_FRETE, 9), NS.SEQUENCIAL_TRANSPORTADORA
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO (+) = NS.SEQUENCIAL_ROMANEIO
   AND NS.ID_NOTA_FISCAL = :NOTA
)sql",
                   {{"NOTA", args[0].Value}});
  for (const auto& r : rows)
    if (!r[0].IsNull() && r[0].AsFloat() == 0 && r[1].IsNull())
      AppError("Transportadora não informada para frete por conta do remetente (CIF)!");
}

void DenegarNFe(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DENEGAR_NFE_FACADE");
  Exec(c, "UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = :NOTA",
       BindValues{{"NOTA", args[0].Value}});
}

void CancelarNFe(Connection& c, Args& args) {
  CheckArity(args, 7, 7, "CANCELAR_NFE");
  BindValues nota{{"NOTA", args[0].Value}};
  if (!Rows(c,
            "SELECT 1 FROM VORTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :NOTA AND SITUACAO = 'C'",
            nota)
           .empty())
    AppError("A nota fiscal já está cancelada!");
  if (!Rows(c, R"sql(
SELECT 1
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,
       VORTA_FIN.TITULO_RECEBER T
 WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
   AND T.DATA_LIQUIDACAO IS NOT NULL
   AND NS.ID_NOTA_FISCAL = :NOTA
)sql",
            nota)
           .empty())
    AppError("A nota fiscal possui título a receber baixado e não pode ser cancelada!");
  Variant usuario = c.SessionValue(kUsuario);
  if (usuario.IsNull()) usuario = Variant(c.UserName());
  Exec(c, R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL
   SET JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, MOTIVO_CANCELAMENTO = :MOTIVO,
       USUARIO_CANCELAMENTO = :USUARIO
 WHERE ID_NOTA_FISCAL = :NOTA
)sql",
       BindValues{{"JUSTIFICATIVA", args[2].Value},
                  {"MOTIVO", args[4].Value},
                  {"USUARIO", usuario},
                  {"NOTA", args[0].Value}});
  Exec(c, R"sql(
UPDATE VORTA_FIN.TITULO_RECEBER SET SITUACAO = 'C'
 WHERE SEQUENCIAL_TITULO_RECEBER IN
       (SELECT RT.SEQUENCIAL_TITULO_RECEBER
          FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_MAT.NOTA_SAIDA NS
         WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
           AND NS.ID_NOTA_FISCAL = :NOTA)
)sql",
       nota);
  if (Text(args[1].Value) == "1")
    Exec(c, R"sql(
UPDATE VORTA_VEN.PEDIDO SET REIMPRIMIR_NOTA = 1
 WHERE SEQUENCIAL_PEDIDO IN (SELECT NS.SEQUENCIAL_PEDIDO FROM VORTA_MAT.NOTA_SAIDA NS
                              WHERE NS.ID_NOTA_FISCAL = :NOTA)
)sql",
         nota);
  Exec(c, "UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = :NOTA", nota);
}

Variant DataVigencia(Connection& c, Args& args) {
  CheckArity(args, 5, 5, "DATAVIGENCIANOTATECNICA");
  auto rows = Rows(c, R"sql(
SELECT DATA_VIGENCIA
  FROM VORTA_NFE.VIGENCIA_NOTA_TECNICA
 WHERE CODIGO = :CODIGO
   AND VERSAO = :VERSAO
   AND MODELO = :MODELO
   AND AMBIENTE = :AMBIENTE
   AND (CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IS NULL)
 ORDER BY CASE WHEN CODIGO_EMPRESA IS NULL THEN 1 ELSE 0 END
)sql",
                   {{"CODIGO", args[0].Value},
                    {"EMPRESA", args[1].Value},
                    {"MODELO", args[2].Value},
                    {"VERSAO", args[3].Value},
                    {"AMBIENTE", args[4].Value}});
  return rows.empty() ? Variant() : rows[0][0];
}

const char* DescricaoSituacao(const std::string& letra) {
  static const std::map<std::string, const char*> textos = {
      {"D", "Digitação"}, {"P", "Processamento"}, {"A", "Autorizada"},
      {"C", "Cancelada"}, {"G", "Denegada"},      {"E", "Encerrada"}};
  auto it = textos.find(letra);
  return it == textos.end() ? nullptr : it->second;
}

const char* DescricaoFormaEmissao(int forma) {
  switch (forma) {
    case 1:
      return "Normal";
    case 2:
      return "Contingência FS";
    case 3:
      return "SCAN";
    case 4:
      return "EPEC";
    case 5:
      return "FS-DA";
    case 6:
      return "SVC-AN";
    case 7:
      return "SVC-RS";
    default:
      return nullptr;
  }
}

}  // namespace

void RegisterEdocsPackages(PackageRegistry& registry) {
  RegisterFunction(registry, "VORTA_NFE.DESCRICAO_SITUACAO", ftString, [](Connection&, Args& a) {
    CheckArity(a, 1, 1, "DESCRICAO_SITUACAO");
    if (a[0].Value.IsNull()) return Variant();
    const char* texto = DescricaoSituacao(a[0].Value.AsString());
    return texto ? Variant(texto) : a[0].Value;
  });
  RegisterFunction(
      registry, "VORTA_NFE.DESCRICAO_FORMA_EMISSAO", ftString, [](Connection&, Args& a) {
        CheckArity(a, 1, 1, "DESCRICAO_FORMA_EMISSAO");
        if (a[0].Value.IsNull()) return Variant();
        const char* texto =
            DescricaoFormaEmissao(static_cast<int>(std::llround(a[0].Value.AsFloat())));
        return texto ? Variant(texto) : Variant();
      });
  RegisterProcedure(registry, "VORTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO",
                    [](Connection& c, Args& a) {
                      SetarFormaEmissao(c, a);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA",
                    [](Connection& c, Args& a) {
                      ValidarRegraTransportadora(c, a);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE",
                    [](Connection& c, Args& a) {
                      DenegarNFe(c, a);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE", [](Connection& c, Args& a) {
    CancelarNFe(c, a);
    return Variant();
  });
  RegisterProcedure(registry, "VORTA.PKG_VORTA.SET_USUARIO", [](Connection& c, Args& a) {
    CheckArity(a, 1, 1, "SET_USUARIO");
    c.SessionValue(kUsuario) = a[0].Value;
    return Variant();
  });
  RegisterProcedure(registry, "VORTA.PKG_RPL.ENABLE_REPLICATION_MODE", [](Connection& c, Args& a) {
    CheckArity(a, 0, 0, "ENABLE_REPLICATION_MODE");
    c.SessionValue(kReplicacao) = Variant(1);
    return Variant();
  });
  RegisterProcedure(registry, "VORTA.PKG_RPL.DISABLE_REPLICATION_MODE", [](Connection& c, Args& a) {
    CheckArity(a, 0, 0, "DISABLE_REPLICATION_MODE");
    c.SessionValue(kReplicacao) = Variant(0);
    return Variant();
  });
  RegisterFunction(registry, "VORTA.PKG_RPL.REPLICATION_MODE", ftFloat, [](Connection& c, Args& a) {
    CheckArity(a, 0, 0, "REPLICATION_MODE");
    const Variant& v = c.SessionValue(kReplicacao);
    return v.IsNull() ? Variant(0) : v;
  });
  RegisterFunction(registry, "VORTA_PDV.DATAVIGENCIANOTATECNICA", ftDateTime, DataVigencia);
}

}  // namespace vorta
