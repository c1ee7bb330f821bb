// A CT-e's freight parameter learned with the first item written: the next
// CT-e of the category that names the same component maps it by itself.
#include "incoming/MapeamentoItensXML.h"
#include "incoming_earlier/xml/GravacaoNotaXMLAnterior.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Format.h"

namespace vorta {

void TF_Nota_Entrada_DE_PARA_Produtos_V3::gravaParametrosCte(
    const Linha& Item, const std::vector<std::pair<std::string, Variant>>& Gravados) {
  if (ParametroCteGravado) return;
  const std::string descricao = UpperCase(Item.S("ProdutoDescricao"));
  if (!ParametroCTeXML(descricao, SeqCategoriaEntrada)->IsEmpty()) return;
  InsereParametroCteXMLAnterior(SeqCategoriaEntrada, descricao, Gravados);
  ParametroCteGravado = true;
}

}  // namespace vorta
