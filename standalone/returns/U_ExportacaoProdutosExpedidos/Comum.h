#pragma once
// The statements of the box-transfer screen, each for this plant's database
// and through the database link MASTER. Only the files of this folder
// include it.

namespace vorta::exportacao_expedidos {

extern const char* const kSqlPedidoNormal;
extern const char* const kSqlPedidoDBLink;
extern const char* const kSqlItemPedidoDestinoLocal;
extern const char* const kSqlItemPedidoDestinoRemoto;
extern const char* const kSqlVerificaComposto;
extern const char* const kSqlVerificaCompostoDBLink;
extern const char* const kSqlVerificaSimilar;
extern const char* const kSqlVerificaSimilarDBLink;
extern const char* const kSqlControle;

}  // namespace vorta::exportacao_expedidos
