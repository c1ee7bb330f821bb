// The webhooks API: a document per post, under the service's path, with
// the account's basic credentials; its envelope and, for the documents of
// this library, its data are checked member by member.
#include "integrations/standin/Comum.h"
#include "integrations/standin/ParesIntegracao.h"

namespace vorta::pares {

namespace {

bool TextoWebhooks(const Json& v) { return v.is_string(); }

// The reclassification's data: the header's members and each item's.
void ConfereReclassificacao(ServidorPares& s, const std::string& onde, const Json& dados) {
  if (!Confere(s, onde + " dados", dados,
               {{"codigo_empresa", TipoMembro::Numero},
                {"data", TipoMembro::Texto},
                {"documento", TipoMembro::Texto},
                {"itens", TipoMembro::Lista}}))
    return;
  for (const Json& item : dados["itens"]) {
    if (!item.is_object()) {
      s.Problema(onde + ": item que não é objeto");
      continue;
    }
    for (const char* m : {"codigo_produto_origem", "codigo_produto_destino"})
      if (!item.contains(m) || !(item[m].is_number() || TextoWebhooks(item[m])))
        s.Problema(onde + ": item sem \"" + m + "\" número ou texto");
    for (const char* m : {"codigo_almoxarifado_origem", "codigo_almoxarifado_destino"})
      if (!item.contains(m) || !(item[m].is_number() || item[m].is_null()))
        s.Problema(onde + ": item sem \"" + m + "\" número");
    for (const char* m : {"id_endereco_origem", "id_endereco_destino"})
      if (!item.contains(m) || !TextoWebhooks(item[m]))
        s.Problema(onde + ": item sem \"" + m + "\"");
    for (const char* m : {"quantidade", "peso"})
      if (!item.contains(m) || !item[m].is_number())
        s.Problema(onde + ": item sem \"" + m + "\" número");
    if (item.size() != 8) s.Problema(onde + ": item com membros demais ou de menos");
  }
}

}  // namespace

void ParWebhooks::Recusa(const std::string& servico, const std::string& mensagem) {
  std::lock_guard<std::mutex> l(m_);
  recusas_[servico] = mensagem;
}

std::vector<std::string> ParWebhooks::Documentos() const {
  std::lock_guard<std::mutex> l(m_);
  return documentos_;
}

Resposta ParWebhooks::Atende(const Requisicao& r) {
  ServidorPares& s = pares_.Servidor();
  const std::string onde = r.Metodo + " " + r.Caminho;
  if (CredenciaisBasicas(r) != Acesso.Usuario + ":" + Acesso.Senha) {
    s.Problema(onde + ": credenciais recusadas");
    return RespostaJson(401, Json{{"status", "Erro"}, {"message", "Não autorizado"}});
  }
  if (r.Cabecalho("Content-Type").find("application/json") == std::string::npos)
    s.Problema(onde + ": sem o tipo application/json");
  const std::string servico = Resto(r.Caminho, "/webhooks/");
  const Json documento = LeJson(s, r);
  if (!documento.is_object()) return pares::Recusa("corpo inválido");
  const bool envelope = documento.contains("documento") && documento["documento"].is_string() &&
                        documento.contains("operacao") && documento["operacao"].is_string() &&
                        documento.contains("id_integracao") &&
                        documento["id_integracao"].is_number() && documento.contains("dados");
  if (!envelope) s.Problema(onde + ": envelope sem documento, operacao, id_integracao ou dados");
  const std::string operacao = Texto(documento, "operacao");
  if (operacao != "insert" && operacao != "update" && operacao != "delete")
    s.Problema(onde + ": operacao \"" + operacao + "\"");
  if (Texto(documento, "documento") == "Reclassificacao")
    ConfereReclassificacao(s, onde, documento.value("dados", Json()));
  {
    std::lock_guard<std::mutex> l(m_);
    if (auto it = recusas_.find(servico); it != recusas_.end()) {
      const std::string mensagem = it->second;
      recusas_.erase(it);
      return RespostaJson(200, Json{{"status", "Erro"}, {"mensagem", mensagem}});
    }
    documentos_.push_back(r.Corpo);
  }
  return RespostaJson(200, Json{{"status", "OK"}, {"mensagem", "Documento recebido"}});
}

}  // namespace vorta::pares
