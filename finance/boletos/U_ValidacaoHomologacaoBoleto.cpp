/*
 * Turns the boleto configuration in use into one text key and either stores it or compares it with
 * the stored one. The table kCampos fixes which values enter the key and in what order; they are
 * read from the generator's queries and members, joined with escapes and scrambled. The
 * homologation row decides the path: an empty or zero homologado stores the key with a history
 * row, any other value unscrambles the stored key and compares it position by position.
 * Differences go to a table that is emptied at the start of a check, so the divergence query must
 * run after the check it asks about.
 */
#include "finance/boletos/U_ValidacaoHomologacaoBoleto.h"

#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Format.h"
#include "platform/ui/Forms.h"

namespace vorta {

namespace {

// There is no filter on purpose of the count below: the table holds one check's results, whichever
// account or title that check was for.
const char* const kSqlApagaDivergencias = R"sql(
delete from vorta_fin.divergencia_homologacao_boleto
)sql";

const char* const kSqlHomologacao = R"sql(
select hb.id_homologacao_boleto, hb.homologado, hb.chave_boleto, hb.data_chave_boleto, hb.usuario_chave_boleto, hb.versao_chave_boleto, hb.id_especie_cobranca, hb.sequencial_conta_corrente from vorta_fin.homologacao_boleto hb where hb.id_especie_cobranca = :id_especie_cobranca and hb.sequencial_conta_corrente = :sequencial_conta_corrente
)sql";

const char* const kSqlGravaChave = R"sql(
update vorta_fin.homologacao_boleto set chave_boleto = :chave_boleto, data_chave_boleto = :data_chave_boleto, usuario_chave_boleto = :usuario_chave_boleto, versao_chave_boleto = :versao_chave_boleto where id_homologacao_boleto = :id_homologacao_boleto
)sql";

// Differs from the statement above only in also setting homologado, which is needed when the row
// still has it null.
const char* const kSqlGravaChaveNova = R"sql(
update vorta_fin.homologacao_boleto set chave_boleto = :chave_boleto, homologado = :homologado, data_chave_boleto = :data_chave_boleto, usuario_chave_boleto = :usuario_chave_boleto, versao_chave_boleto = :versao_chave_boleto where id_homologacao_boleto = :id_homologacao_boleto
)sql";

const char* const kSqlHistorico = R"sql(
INSERT INTO VORTA_FIN.HISTORICO_HOMOLOGACAO
  (ID_HISTORICO_HOMOLOGACAO, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, TIPO,
   SEQUENCIAL_TITULO_RECEBER, USUARIO, DATA)
VALUES
  (:ID_HISTORICO_HOMOLOGACAO, :SEQUENCIAL_CONTA_CORRENTE, :ID_ESPECIE_COBRANCA, 'B',
   :SEQUENCIAL_TITULO_RECEBER, :USUARIO, :DATA)
)sql";

const char* const kSqlDivergencia = R"sql(
INSERT INTO VORTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO
  (sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber, campo_alterado,
   valor_antigo, valor_novo)
VALUES
  (:sequencial_conta_corrente, :id_especie_cobranca, :sequencial_titulo_receber,
   :campo_alterado, :valor_antigo, :valor_novo)
)sql";

// Counts rows of every account and species, which is right only because a new check empties the
// table first.
const char* const kSqlExisteDivergencia = R"sql(
select count(1)qtde from vorta_fin.divergencia_homologacao_boleto
)sql";

struct Campo {
  char Fonte;  // B title row, F finance parameters, S sales parameters, G generator
  // For source G this is not a database column: it is OBSERVACAO, POSTO_AGENCIA, or a digit from 0
  // to 5 that picks a part of the joined agency text.
  const char* Coluna;
  const char* Rotulo;
};

// The order is part of the stored key's format. Stored keys carry no field names, so swapping two
// rows here makes old keys report differences under the wrong labels, and adding or removing one
// makes an old key differ in field count, which replaces the comparison by field with a single
// divergence.
const Campo kCampos[] = {
    {'B', "NUMERO_DOCUMENTO_BOLETO", "Número Documento"},
    {'B', "IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {'B', "COMPLEMENTO_CEDENTE", "Complemento Cedente"},
    {'B', "VALOR_MINIMO_BOLETO", "Valor Mínimo Boleto"},
    {'B', "NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
    {'B', "TAXA_ADICIONAL", "Taxa Adicional"},
    {'B', "PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {'B', "LOCAL_PAGAMENTO", "Local Pagamento"},
    {'B', "CARTEIRA", "Carteira"},
    {'B', "CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {'B', "ESPECIE_BOLETO", "Espécie Boleto"},
    {'B', "NOME_CEDENTE", "Nome Cedente"},
    {'B', "IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Cedente"},
    {'B', "ENDERECO_CEDENTE", "Endereço Cedente"},
    {'B', "IMPRIME_SACADOR_AVALISTA", "Imprime Sacador Avalista"},
    {'B', "USO_BANCO_COBRANCA", "Uso Banco"},
    {'B', "IMPRIME_DIGITO_VERIFICADOR", "Imprime Dígito Verificador"},
    {'B', "NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para o Nosso Número"},
    {'B', "ACEITE_COBRANCA", "Aceite"},
    {'B', "CODIGO_CEDENTE_FORMATADO", "Código Cedente Formatado"},
    {'B', "CODIGO_CEDENTE", "Código Cedente"},
    {'B', "DIGITO_CEDENTE", "Dígito Cedente"},
    {'B', "CODIGO_EMPRESA_BANCO", "Código Empresa Banco"},
    {'B', "IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {'B', "SEQ_CONTA_CORRENTE_DEFAULT", "Sequencial Conta Corrente Default"},
    {'B', "CONTA_CORRENTE_DEFAULT", "Conta Corrente Default"},
    {'B', "DIGITO_CONTA_CORRENTE_DEFAULT", "Dígito Conta Corrente Default"},
    {'B', "TIPO_CONTA", "Tipo Conta"},
    {'B', "MULTA", "Multa"},
    {'B', "TIPO_IDENTIFICADOR_BOLETO", "Tipo Identificador Boleto"},
    {'B', "COBRANCA_REGISTRADA", "Cobrança Registrada"},
    {'B', "TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {'B', "CIP", "CIP"},
    {'B', "BOLETO_RESPONSABILIDADE", "Responsabilidade Boleto"},
    {'B', "DIAS_PROTESTO", "Dias Protesto"},
    {'B', "CODIGO_CONVENIO_PAGAMENTO", "Convênio Pagamento"},
    {'B', "LINHA_DIGITAVEL_RECIB_PAGADOR", "Imprime Linha Digitável no Recibo do Pagador"},
    {'B', "OPERACAO_DAYCOVAL", "Operação DAYCOVAL"},
    {'B', "CODIGO_CEDENTE_DAYCOVAL", "Código Cedente DAYCOVAL"},
    {'B', "DIGITO_CEDENTE_DAYCOVAL", "Dígito Cedente DAYCOVAL"},
    {'B', "NOME_BENEFICIARIO", "Nome Beneficiário"},
    {'F', "IMPRIME_COMPROVANTE_ENTREGA", "Imprime Comprovante Entrega"},
    {'G', "OBSERVACAO", "Observação"},
    {'G', "POSTO_AGENCIA", "Posto Agência"},
    {'B', "SEQ_CONTA_CORRESPONDENTE", "Conta Correspondente"},
    {'B', "BANCO_CORRESPONDENTE", "Banco Correspondente"},
    {'G', "0", "Agencia Default"},
    {'G', "1", "Dígito Agência Default"},
    {'G', "2", "Agência Correspondente"},
    {'G', "3", "Dígito Agência Correspondente"},
    {'G', "4", "Conta Correspondente"},
    {'G', "5", "Dígito Conta Correspondente"},
    {'S', "DESCONTO_ABATIMENTO_BOLETO", "Desconto Abatimento Boleto"},
    {'B', "NOSSO_NUMERO_INI", "Início Faixa"},
    {'B', "NOSSO_NUMERO_FIM", "Fim Faixa"},
    {'B', "PREFIXO_BOLETO", "Prefixo/Código Convenio"},
    {'B', "QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {'B', "FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
};

// A missing query, a closed or empty one and an unknown column all give an empty text instead of
// an error. The key thus keeps its field count, and a missing parameter row compares equal to a
// blank value.
std::string ValorDe(TQuery* q, const char* coluna) {
  if (!q || !q->Active() || q->IsEmpty()) return "";
  TField* f = q->FindField(coluna);
  return f ? f->AsString() : "";
}

// The generator's agency fields as it joined them.
std::vector<std::string> Agencias(const std::string& texto) {
  // The result has six parts whatever the text holds, so the digits in kCampos can index it
  // directly. "1234|5" gives "1234", "5" and four empty parts; parts after the sixth are dropped.
  std::vector<std::string> partes(6);
  size_t i = 0, inicio = 0;
  // The loop runs one position past the last character so that the final part, which no separator
  // closes, is stored too.
  for (size_t p = 0; p <= texto.size() && i < 6; ++p)
    if (p == texto.size() || texto[p] == '|') {
      partes[i++] = texto.substr(inicio, p - inicio);
      inicio = p + 1;
    }
  return partes;
}

}  // namespace

const std::vector<std::string>& RotulosChaveHomologacao() {
  // Built on the first call and kept for the life of the program, which is why a reference can be
  // returned. Label i belongs to value i of CamposChaveHomologacao, as both walk the same table.
  static const std::vector<std::string> rotulos = [] {
    std::vector<std::string> r;
    for (const Campo& c : kCampos) r.push_back(c.Rotulo);
    return r;
  }();
  return rotulos;
}

std::vector<std::string> CamposChaveHomologacao(TF_eDocImpressaoBoleto& g) {
  const std::vector<std::string> agencias = Agencias(g.V_DadosAgenciaBoleto);
  std::vector<std::string> campos;
  // One value is added per table row, even when it is empty, so the result has 58 entries in table
  // order.
  for (const Campo& c : kCampos) {
    switch (c.Fonte) {
      case 'B':
        campos.push_back(ValorDe(g.Q_Impressao_Boleto_Laser, c.Coluna));
        break;
      case 'F':
        campos.push_back(ValorDe(g.Q_ParametrosFinanceiro, c.Coluna));
        break;
      case 'S':
        campos.push_back(ValorDe(g.Q_Parametros, c.Coluna));
        break;
      // Source G. The digit is turned into an index, "3" into 3, with no range check, so a new
      // numbered row must stay within the six parts that Agencias returns.
      default:
        if (std::string(c.Coluna) == "OBSERVACAO")
          campos.push_back(g.V_ObservacaoBoleto);
        else if (std::string(c.Coluna) == "POSTO_AGENCIA")
          campos.push_back(g.V_PostoAgencia);
        else
          campos.push_back(agencias[static_cast<size_t>(c.Coluna[0] - '0')]);
    }
  }
  return campos;
}

// The fields "A|B" and "C" become "A\|B|C": the bare separator divides fields and the escaped one
// is text. An empty list and a list of one empty field both give an empty text.
std::string JuntaChave(const std::vector<std::string>& Campos) {
  std::string t;
  for (size_t i = 0; i < Campos.size(); ++i) {
    if (i) t += '|';
    for (char c : Campos[i]) {
      if (c == '|' || c == '\\') t += '\\';
      t += c;
    }
  }
  return t;
}

// Starts with one field and opens another at each unescaped separator, so an empty text gives one
// empty field and not an empty list.
std::vector<std::string> SeparaChave(const std::string& Texto) {
  std::vector<std::string> campos(1);
  for (size_t i = 0; i < Texto.size(); ++i) {
    // The character after a backslash is taken as it is, which undoes the escape. A backslash at
    // the very end has nothing to escape and is kept as text by the last branch.
    if (Texto[i] == '\\' && i + 1 < Texto.size()) {
      campos.back() += Texto[++i];
    } else if (Texto[i] == '|') {
      // Unescaped line breaks reach neither branch's text: they are dropped, so a value that held
      // one does not come back exactly as it was joined.
      campos.emplace_back();
    } else if (Texto[i] != '\r' && Texto[i] != '\n') {
      campos.back() += Texto[i];
    }
  }
  return campos;
}

bool ExisteDivergenciaHomologacao() {
  return AbreQuery(kSqlExisteDivergencia)->FieldByName("qtde")->AsFloat() > 0;
}

namespace {

// The homologation row of the title the generator stands on: of its
// correspondent account when it has one, else of its own.
Owned<TQuery> AbreHomologacao(TQuery& b, Variant& conta, Variant& especie) {
  // The chosen account and species go back through the parameters because the check also writes
  // them to the history and divergence rows.
  conta = b.FieldByName("SEQ_CONTA_CORRESPONDENTE")->IsNull()
              ? b.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value()
              : b.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value();
  especie = b.FieldByName("ID_ESPECIE_COBRANCA")->Value();
  return AbreQuery(kSqlHomologacao,
                   {{"id_especie_cobranca", especie}, {"sequencial_conta_corrente", conta}});
}

// An empty or zero version counts as version 1, the only one for which a key is built and compared
// here.
std::string VersaoChave(TQuery& h) {
  std::string versao = h.FieldByName("versao_chave_boleto")->AsString();
  if (versao.empty() || versao == "0") versao.assign(1, '1');
  return versao;
}

}  // namespace

// Repeats the conditions under which ValidaHomologacaoBoleto scrambles or unscrambles, without
// writing anything. If those conditions change there, they must change here too, or the check
// could fail only after the title took its number.
void ConfereChaveHomologacao(TF_eDocImpressaoBoleto& g) {
  TQuery& b = *g.Q_Impressao_Boleto_Laser;
  if (!b.Active() || b.IsEmpty()) return;
  Variant conta, especie;
  Owned<TQuery> h = AbreHomologacao(b, conta, especie);
  if (h->IsEmpty() || VersaoChave(*h) != "1") return;
  const std::string homologado = h->FieldByName("homologado")->AsString();
  const bool emHomologacao = homologado.empty() || homologado == "0";
  // In homologation a key is about to be scrambled; once homologated, a stored one must be
  // unscrambled. A homologated row with an empty key needs neither, so it passes.
  if (emHomologacao || !h->FieldByName("chave_boleto")->AsString().empty())
    ChaveFixaCriptografa();  // raises when the installation has none
}

void ValidaHomologacaoBoleto(TF_eDocImpressaoBoleto& g) {
  TQuery& b = *g.Q_Impressao_Boleto_Laser;
  if (!b.Active() || b.IsEmpty()) return;
  // Comes before the homologation row is looked up, so a title whose account and species have no
  // row also leaves the table empty rather than showing the previous title's divergences.
  ExecutaSQL(kSqlApagaDivergencias);
  Variant conta, especie;
  Owned<TQuery> h = AbreHomologacao(b, conta, especie);
  if (h->IsEmpty()) return;
  const Variant titulo = b.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  const std::string versao = VersaoChave(*h);
  const std::string chaveTexto = versao == "1" ? JuntaChave(CamposChaveHomologacao(g)) : "";
  const std::string homologado = h->FieldByName("homologado")->AsString();
  const Variant id = h->FieldByName("id_homologacao_boleto")->Value();

  if (homologado.empty() || homologado == "0") {
    // Scrambled before the transaction starts, so a failure here stores neither a key nor a
    // history row. Versions other than 1 store an empty key but still record who printed and when.
    const std::string chave = versao == "1" ? Criptografa("E", chaveTexto, "") : "";
    NaTransacao(*DataModule_Library->Database1, [&] {
      // Time and user are read once so that the homologation row and its history row carry the
      // same values.
      const TDateTime agora = DataHoraServidor();
      const std::string usuario = UsuarioAtual();
      // A version text that is not a whole number is stored as 1, although the tests on versao
      // above still see the original text.
      const Variant versaoNumero(static_cast<double>(StrToIntDef(versao, 1)));
      if (homologado.empty())
        // A row never keyed before leaves the "never used" state (0).
        ExecutaSQL(kSqlGravaChaveNova, {{"chave_boleto", Variant(chave)},
                                        {"homologado", Variant(0.0)},
                                        {"data_chave_boleto", Variant(agora)},
                                        {"usuario_chave_boleto", Variant(usuario)},
                                        {"versao_chave_boleto", versaoNumero},
                                        {"id_homologacao_boleto", id}});
      else
        ExecutaSQL(kSqlGravaChave, {{"chave_boleto", Variant(chave)},
                                    {"data_chave_boleto", Variant(agora)},
                                    {"usuario_chave_boleto", Variant(usuario)},
                                    {"versao_chave_boleto", versaoNumero},
                                    {"id_homologacao_boleto", id}});
      ExecutaSQL(kSqlHistorico, {{"ID_HISTORICO_HOMOLOGACAO",
                                  Variant(ProximoSequencial("vorta_fin.sq_historico_homologacao"))},
                                 {"SEQUENCIAL_CONTA_CORRENTE", conta},
                                 {"ID_ESPECIE_COBRANCA", especie},
                                 {"SEQUENCIAL_TITULO_RECEBER", titulo},
                                 {"USUARIO", Variant(usuario)},
                                 {"DATA", Variant(agora)}});
    });
    // Shown after the transaction has ended, so the wait for the clerk's answer does not hold it
    // open.
    Application().MessageBox("ATENÇÃO! Conta Corrente em Homologação!", ".:: Advertência ::.",
                             MB_OK | MB_ICONWARNING);
    return;
  }
  if (versao != "1") return;
  const std::string guardada = h->FieldByName("chave_boleto")->AsString();
  // An empty stored key is not unscrambled. It splits into one empty field, which never matches
  // the 58 current ones, so it ends in the field count divergence below.
  const std::vector<std::string> antigos =
      SeparaChave(guardada.empty() ? "" : Criptografa("D", guardada, ""));
  // The current key is joined and split again instead of using the field list directly. Both sides
  // then lose their line breaks in the same way, and a multi-line note does not count as changed
  // each time.
  const std::vector<std::string> novos = SeparaChave(chaveTexto);
  auto divergencia = [&](const std::string& campo, const std::string& antigo,
                         const std::string& novo) {
    ExecutaSQL(kSqlDivergencia, {{"sequencial_conta_corrente", conta},
                                 {"id_especie_cobranca", especie},
                                 {"sequencial_titulo_receber", titulo},
                                 {"campo_alterado", Variant(campo)},
                                 {"valor_antigo", Variant(antigo)},
                                 {"valor_novo", Variant(novo)}});
  };
  // Position is the only link between old and new values, so they are compared one by one only
  // when the counts agree.
  if (antigos.size() == novos.size()) {
    const std::vector<std::string>& rotulos = RotulosChaveHomologacao();
    // The limit equals the number of rows in kCampos and must grow with it: with a 59th row and
    // this limit, the last field would never be compared.
    for (size_t i = 0; i < novos.size() && i < 58; ++i)
      if (antigos[i] != novos[i]) divergencia(rotulos[i], antigos[i], novos[i]);
    // Field divergences are only recorded, with no message here; ExisteDivergenciaHomologacao
    // tells whether there were any.
    return;
  }
  // What is recorded is the number of separators, one less than the fields: an empty stored key
  // against the current 58 fields gives "0" and "57".
  divergencia("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE",
              std::to_string(antigos.size() - 1), std::to_string(novos.size() - 1));
  Application().MessageBox(
      "Houve Alteração na quantidade de registro que compõem a chave de homologação!",
      ".:: Erro ::.", MB_OK | MB_ICONERROR);
}

}  // namespace vorta
